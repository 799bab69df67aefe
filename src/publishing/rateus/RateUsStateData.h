#pragma once
// The framework's saved rate-us state, the state record "rateUsState". Only the dialog writes it
// (when it was last shown); the decision to ask does not read it.
#include <memory>
#include <string>

#include "data/db/IStateData.h"

namespace publishing {

struct RateUsStateData : data::IStateData {
    int32_t satisfactionPoints = 0;
    bool neverShow = false;
    std::string lastDisplayed;  // ISO 8601 UTC; empty: never
    std::string lastUpdateVersion;

    template <class V>
    void Fields(V& v) {
        v("satisfactionPoints", satisfactionPoints);
        v("neverShow", neverShow);
        v("lastDisplayed", lastDisplayed);
        v("lastUpdateVersion", lastUpdateVersion);
    }

    std::string GetStateName() const override { return "rateUsState"; }
    std::string ToLogString() const override;
    std::unique_ptr<IStateData> Clone() const override;
};

}  // namespace publishing

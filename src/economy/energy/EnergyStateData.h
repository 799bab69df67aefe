#pragma once
// The moment of the last energy charge: the player state "energyState". The time is the game
// clock's ISO 8601 UTC text, the same in every culture; a new record holds the zero date.
#include <memory>
#include <string>

#include "data/db/IStateData.h"

namespace economy {

struct EnergyStateData : data::IStateData {
    static constexpr const char* kZeroDate = "0001-01-01T00:00:00Z";

    std::string lastChargeTime = kZeroDate;

    template <class V>
    void Fields(V& v) {
        v("lastChargeTime", lastChargeTime);
    }

    std::string GetStateName() const override { return "energyState"; }
    // "lastChargeTime:..."
    std::string ToLogString() const override { return "lastChargeTime:" + lastChargeTime; }
    std::unique_ptr<data::IStateData> Clone() const override {
        return std::make_unique<EnergyStateData>(*this);
    }
};

}  // namespace economy

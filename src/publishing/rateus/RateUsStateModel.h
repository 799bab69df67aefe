/*
 * Gives typed access to the RateUsStateData record kept by the state model base, with reads
 * straight from memory and writes through setters that return the result of their save.
 */
#pragma once
// The saved rate-us state; every setter saves at once.
#include <string>

#include "data/models/StateModel.h"
#include "publishing/rateus/RateUsStateData.h"

namespace publishing {

class RateUsStateModel : public data::StateModel<RateUsStateData> {
public:
    RateUsStateModel() : StateModel("RateUsStateModel") {}

    int32_t SatisfactionPoints() const { return _data.satisfactionPoints; }
    bool SetSatisfactionPoints(int32_t points);
    bool NeverShow() const { return _data.neverShow; }
    bool SetNeverShow(bool never);
    const std::string& LastDisplayed() const { return _data.lastDisplayed; }
    bool SetLastDisplayed(std::string when);
    const std::string& LastUpdateVersion() const { return _data.lastUpdateVersion; }
    bool SetLastUpdateVersion(std::string version);
    // Goes through the setter, so the 0 is saved too, even when the points were 0 already.
    bool ResetSatisfactionPoints() { return SetSatisfactionPoints(0); }
};

}  // namespace publishing

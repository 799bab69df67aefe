/*
 * Each setter puts its value in the record before calling Save(), so the save sees it; the result
 * is Save()'s own, and setting an unchanged value saves again.
 */
#include "publishing/rateus/RateUsStateModel.h"

namespace publishing {

bool RateUsStateModel::SetSatisfactionPoints(int32_t points) {
    _data.satisfactionPoints = points;
    return Save();
}

bool RateUsStateModel::SetNeverShow(bool never) {
    _data.neverShow = never;
    return Save();
}

bool RateUsStateModel::SetLastDisplayed(std::string when) {
    _data.lastDisplayed = std::move(when);
    return Save();
}

bool RateUsStateModel::SetLastUpdateVersion(std::string version) {
    _data.lastUpdateVersion = std::move(version);
    return Save();
}

}  // namespace publishing

/*
 * Looks up an activity's step entry by scanning a list from the front, so an earlier entry hides a
 * later one of the same type.
 */
#include "game/core/rules/GLDStylingConfigData.h"

#include <algorithm>

namespace game {

namespace {
const GLDStylingStepConfigData* First(const std::vector<GLDStylingStepConfigData>& list,
                                      GLDStylingType type) {
    const auto it = std::find_if(list.begin(), list.end(),
                                 [type](const auto& entry) { return entry.StylingType == type; });
    return it == list.end() ? nullptr : &*it;
}
}  // namespace

const GLDStylingStepConfigData* GLDStylingConfigData::GetStepConfigData(GLDStylingType type) const {
    return First(StepConfigDatas, type);
}

// Does not fall back to the normal list; GLDStylingUnit::GetStepConfigData makes that choice.
const GLDStylingStepConfigData* GLDStylingConfigData::GetFTUEStepConfigData(
    GLDStylingType type) const {
    return First(FTUEStepConfigDatas, type);
}

}  // namespace game

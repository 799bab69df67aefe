/*
 * Looks a contest type up by walking the entries in document order, so a later duplicate of a type
 * is never reached.
 */
#include "game/core/rules/GLDContestMoveConfigData.h"

#include <algorithm>

namespace game {

const GLDMoveContestConfigData* GLDContestMoveConfigData::GetContestConfigData(
    ContestType type) const {
    const auto it = std::find_if(ContestConfigDatas.begin(), ContestConfigDatas.end(),
                                 [type](const auto& entry) { return entry.ContestType == type; });
    return it == ContestConfigDatas.end() ? nullptr : &*it;
}

}  // namespace game

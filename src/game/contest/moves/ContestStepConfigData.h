#pragma once
// The fixed table of the eighteen moves, six per contest type, with their key frames and frame
// counts. There is no shared table: every user builds its own, and every move in it is a new
// record with its own key-frame array, so a user that changes one changes nobody else's.
#include <map>
#include <vector>

#include "game/core/ContestStepData.h"
#include "game/core/GameTypes.h"

namespace game {

class ContestStepConfigData {
public:
    ContestStepConfigData();

    // Move `index` (1-based) of the type; null for a type without moves or a number off its list.
    // Owned by this configuration; valid while its lists are unchanged.
    const ContestStepData* GetStepData(ContestType type, int index) const;

    std::map<ContestType, std::vector<ContestStepData>> m_ConfigData;
};

}  // namespace game

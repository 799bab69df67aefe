#pragma once
// The kept result of every level played ("level_state").
#include <string>

#include "data/models/SharedStateModel.h"
#include "economy/match/LevelStateData.h"

namespace economy {

class LevelStateModel : public data::SharedStateModel<LevelStateData> {
public:
    LevelStateModel() : SharedStateModel("LevelStateModel") {}

    // A copy of the level's row; an empty record of that id (not stored) when there is none.
    LevelStateData GetLevel(const std::string& levelConfigId) const;
    // Stores the record as the row of its id; whether it was stored.
    bool SetLevel(const LevelStateData& level) { return Save(level); }
    // The kept counter of the key; a State counter of value 0 when the row or counter is missing.
    GameElementData GetLevelProgress(const std::string& levelConfigId,
                                     const std::string& key) const;
};

}  // namespace economy

/*
 * Answers questions about a level with defaults where nothing is stored, so callers can compare
 * with the kept result without checking that there is one.
 */
#include "economy/match/LevelStateModel.h"

#include "economy/elements/GameElementListExtensions.h"

namespace economy {

LevelStateData LevelStateModel::GetLevel(const std::string& levelConfigId) const {
    if (auto level = GetSharedStateItem(levelConfigId)) return *level;
    LevelStateData level;
    level.id = levelConfigId;
    return level;
}

GameElementData LevelStateModel::GetLevelProgress(const std::string& levelConfigId,
                                                  const std::string& key) const {
    if (const auto level = GetSharedStateItem(levelConfigId)) {
        const int index = GameElementListExtensions::GetIndex(level->progress, key);
        // A row lacking this counter falls through to the same 0 as no row at all.
        if (index >= 0) return level->progress[static_cast<std::size_t>(index)];
    }
    return GameElementData::CreateState(key, 0);
}

}  // namespace economy

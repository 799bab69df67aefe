/*
 * Builds one-line texts of the level records; the pending end-show bits are left out of the text.
 */
#include "game/core/rules/GLDRecords.h"

namespace game {

std::string GLDLevelData::ToString() const {
    return "Level: " + std::to_string(Level) + ", Season: " + std::to_string(Season);
}

std::string GLDLevelRecordData::ToString() const {
    return "CurrLevel: [" + CurrLevel.ToString() + "], LastLevel: [" + LastLevel.ToString() +
           "], MaxLevel: " + std::to_string(MaxLevel);
}

}  // namespace game

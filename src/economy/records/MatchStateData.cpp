/*
 * Builds the log text of a match from its optional level and its list of players.
 */
#include "economy/records/MatchStateData.h"

namespace economy {

std::string LevelMatchData::ToString() const {
    return "[LevelMatchData: LevelConfigId=" + levelConfigId.value_or("") +
           ", Seed=" + std::to_string(seed) + "]";
}

std::string MatchStateData::ToLogString() const {
    std::string players = "{";
    for (std::size_t i = 0; i < playersMatchData.size(); ++i) {
        players += (i > 0 ? ", " : "") + playersMatchData[i].ToString();
    }
    // With no level and no players the text is "MatchStateData: LevelData:, Players:{}".
    return "MatchStateData: LevelData:" + (levelMatchData ? levelMatchData->ToString() : "") +
           ", Players:" + players + "}";
}

}  // namespace economy

/*
 * Formats both vote counts for the log, leaving out the level.
 */
#include "game/core/rules/GLDContestShowVoteResult.h"

namespace game {

std::string GLDContestShowVoteResult::ToString() const {
    return "PlayerVotes: " + std::to_string(PlayerVotes) + ", AiVotes: " + std::to_string(AiVotes);
}

}  // namespace game

#pragma once
// The votes of an elimination show (or the cover shoot's hearts): the player's and the rival's.
#include <cstdint>
#include <string>

namespace game {

struct GLDContestShowVoteResult {
    int32_t Level = 0;
    int32_t PlayerVotes = 0;
    int32_t AiVotes = 0;

    // "PlayerVotes: 120, AiVotes: 98"
    std::string ToString() const;
};

}  // namespace game

#pragma once
// The votes of elimination shows and the cover shoot's hearts, document "gld/contest_like_config":
// votes = (VotesLevelIncrease * level + 1) * r * (BaseVotes + VotesMultiplier * points), with r
// drawn from MinRandom to MaxRandom.
#include <cstdint>

namespace game {

struct GLDContestVoteConfigData {
    int32_t BaseVotes = 0;
    int32_t VotesMultiplier = 0;
    float VotesLevelIncrease = 0;
    float MinRandom = 0;
    float MaxRandom = 0;

    template <class V>
    void Fields(V& v) {
        v("BaseVotes", BaseVotes);
        v("VotesMultiplier", VotesMultiplier);
        v("VotesLevelIncrease", VotesLevelIncrease);
        v("MinRandom", MinRandom);
        v("MaxRandom", MaxRandom);
    }
};

}  // namespace game

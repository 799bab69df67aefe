/*
 * Holds current and previous ranks and tells by plain comparison whether each pair differs.
 */
#pragma once
// The ranks of the player and of the player's team, before and now.
#include <cstdint>
#include <string>

namespace online {

struct RankChange {
    int32_t teamRank = 0;
    int32_t previousTeamRank = 0;
    int32_t playerRank = 0;
    int32_t previousPlayerRank = 0;

    RankChange() = default;
    // The player comes first here but the team comes first among the members, and as all four are
    // int32_t, swapped arguments still compile. RankChange(3, 5, 10, 10) means a player now at 3
    // after 5, and a team still at 10.
    RankChange(int32_t player, int32_t previousPlayer, int32_t team, int32_t previousTeam)
        : teamRank(team),
          previousTeamRank(previousTeam),
          playerRank(player),
          previousPlayerRank(previousPlayer) {}

    template <class V>
    void Fields(V& v) {
        v("teamRank", teamRank);
        v("previousTeamRank", previousTeamRank);
        v("playerRank", playerRank);
        v("previousPlayerRank", previousPlayerRank);
    }

    bool IsPlayerRankChanged() const { return playerRank != previousPlayerRank; }
    bool IsTeamRankChanged() const { return teamRank != previousTeamRank; }
    std::string ToString() const;
};

}  // namespace online

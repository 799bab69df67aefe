#pragma once
// One row of a game-server leaderboard, as the live events' leaderboards and the games service
// read it: JSON {"playerId", "score", "rank", "playerName"}.
#include <cstdint>
#include <string>

namespace kernel {

struct LeaderboardPlayerData {
    int64_t playerId = 0;
    int32_t score = 0;
    int32_t rank = 0;
    std::string playerName;

    template <class V>
    void Fields(V& v) {
        v("playerId", playerId);
        v("score", score);
        v("rank", rank);
        v("playerName", playerName);
    }

    [[nodiscard]] LeaderboardPlayerData Clone() const { return *this; }
    // "[LeaderboardPlayerData: playerId=1, score=2, rank=3, playerName=x]"
    [[nodiscard]] std::string ToString() const {
        return "[LeaderboardPlayerData: playerId=" + std::to_string(playerId) +
               ", score=" + std::to_string(score) + ", rank=" + std::to_string(rank) +
               ", playerName=" + playerName + "]";
    }
};

}  // namespace kernel

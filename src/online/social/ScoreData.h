#pragma once
// One friend's score on a level.
#include <cstdint>
#include <string>

namespace online {

struct ScoreData {
    std::string playerId;
    int32_t score = 0;

    ScoreData() = default;
    ScoreData(std::string playerId, int32_t score) : playerId(std::move(playerId)), score(score) {}

    template <class V>
    void Fields(V& v) {
        v("playerId", playerId);
        v("score", score);
    }

    [[nodiscard]] ScoreData Clone() const { return *this; }
    // "[ScoreData: playerId=..., score=...]"
    std::string ToString() const;
};

}  // namespace online

#pragma once
// The judges' result of a show: the player's stars and the rivals' stars in board order.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace game {

struct GLDContestShowJudgeResult {
    // The judges at the table; a show gives at most one star per judge.
    static constexpr std::size_t JudgeCount = 4;

    int32_t Level = 0;
    int32_t PlayerStars = 0;
    std::vector<int32_t> AiStars;

    // Which judges give the player a star: PlayerStars of them, at distinct random positions.
    std::array<bool, JudgeCount> GetStarArray() const;
    // "PlayerStars: 2, AiStars: { 1, 3}"
    std::string ToString() const;
};

}  // namespace game

/*
 * Spreads the player's stars over randomly picked judges and formats the result for the log.
 */
#include "game/core/rules/GLDContestShowJudgeResult.h"

#include <algorithm>

#include "kit/base/QuibRandomIdGenerator.h"

namespace game {

std::array<bool, GLDContestShowJudgeResult::JudgeCount> GLDContestShowJudgeResult::GetStarArray()
    const {
    std::array<bool, JudgeCount> stars{};
    constexpr auto judges = static_cast<int32_t>(JudgeCount);
    kit::QuibRandomIdGenerator positions(judges);
    // Capped at the number of judges, so 5 stars still draw only four positions; a zero or
    // negative count leaves the array all false.
    for (int32_t i = 0; i < std::min(PlayerStars, judges); ++i)
        stars[static_cast<std::size_t>(positions.RandomId())] = true;
    return stars;
}

std::string GLDContestShowJudgeResult::ToString() const {
    std::string stars;
    for (const int32_t count : AiStars) {
        if (!stars.empty()) stars += ", ";
        stars += std::to_string(count);
    }
    return "PlayerStars: " + std::to_string(PlayerStars) + ", AiStars: { " + stars + "}";
}

}  // namespace game

#pragma once
// The steps of a contest show; the scene flow decides their order, the numbers are only names.
#include <cstdint>

namespace game {

enum class ContestSceneStep : int32_t {
    Null = 0,
    Competitor = 1,
    SelectType = 2,
    SelectStep = 3,
    Admission = 4,
    ScreenShot = 5,
    Dance = 6,
    Rater = 7,
};

}  // namespace game

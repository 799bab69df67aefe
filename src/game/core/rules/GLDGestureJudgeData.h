#pragma once
// One judged gesture of the running show.
#include <cstdint>
#include <string>

#include "game/core/rules/GLDTypes.h"

namespace game {

struct GLDGestureJudgeData {
    int32_t Performance = 0;  // the shape's bonus included
    GLDGestureJudgeType JudgeType = GLDGestureJudgeType::Wrong;
    int32_t Stars = 0;

    // "Performance: 95, JudgeType: Perfect, Stars: 4"
    std::string ToString() const;
};

}  // namespace game

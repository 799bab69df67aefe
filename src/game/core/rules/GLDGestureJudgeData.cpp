/*
 * Formats one judgement as a line of text, with the judge type given by its member name.
 */
#include "game/core/rules/GLDGestureJudgeData.h"

namespace game {

std::string GLDGestureJudgeData::ToString() const {
    return "Performance: " + std::to_string(Performance) +
           ", JudgeType: " + std::string(kit::EnumMemberName(JudgeType)) +
           ", Stars: " + std::to_string(Stars);
}

}  // namespace game

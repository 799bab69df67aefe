#pragma once
// The side of a guide's target on which its arrow sits, pointing at the target.
namespace kit {

enum class GuideArrowType : int { Left = 0, Right = 1, Up = 2, Down = 3 };

}  // namespace kit

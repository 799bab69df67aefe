#pragma once
// Ease curves: the shape of a tween's progress over its duration. Each maps 0 to 0 and 1 to 1;
// the back curves overshoot on the way. The numbers are stored in scene files: keep them.
namespace tween {

enum class Ease {
    Linear = 1,
    InQuad = 2,
    OutQuad = 3,
    InOutQuad = 4,
    InSine = 5,
    OutSine = 6,
    InOutSine = 7,
    InQuart = 8,
    OutQuart = 9,
    InOutQuart = 10,
    InBack = 11,
    OutBack = 12,
    InOutBack = 13,
    // Springs past the end and settles there in shrinking swings.
    OutElastic = 14,
    // Fast at first, then slows to a stop.
    OutExpo = 15,
};

// The eased progress at `t` in [0, 1]; an unknown number eases linearly.
[[nodiscard]] float Evaluate(Ease ease, float t);

}  // namespace tween

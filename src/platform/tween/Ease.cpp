#include "platform/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace tween {

namespace {
constexpr float kPi = std::numbers::pi_v<float>;
// How far the back curves pull against the motion (about a tenth of the distance).
constexpr float kBack = 1.70158f;
constexpr float kBackInOut = kBack * 1.525f;
// Three swings per unit of progress, each a tenth of the last after a third of the way.
constexpr float kElasticPeriod = 2 * kPi / 3;

float InBack(float t, float s) { return t * t * ((s + 1) * t - s); }
}  // namespace

float Evaluate(Ease ease, float t) {
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return t * (2 - t);
        case Ease::InOutQuad:
            return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
        case Ease::InSine:
            return 1 - std::cos(t * kPi / 2);
        case Ease::OutSine:
            return std::sin(t * kPi / 2);
        case Ease::InOutSine:
            return (1 - std::cos(t * kPi)) / 2;
        case Ease::InQuart:
            return t * t * t * t;
        case Ease::OutQuart: {
            const float u = 1 - t;
            return 1 - u * u * u * u;
        }
        case Ease::InOutQuart: {
            if (t < 0.5f) return 8 * t * t * t * t;
            const float u = 1 - t;
            return 1 - 8 * u * u * u * u;
        }
        case Ease::InBack:
            return InBack(t, kBack);
        case Ease::OutBack:
            return 1 - InBack(1 - t, kBack);
        case Ease::InOutBack:
            return t < 0.5f ? InBack(2 * t, kBackInOut) / 2 : 1 - InBack(2 - 2 * t, kBackInOut) / 2;
        case Ease::OutElastic:
            if (t <= 0 || t >= 1) return t <= 0 ? 0.0f : 1.0f;
            return std::pow(2.0f, -10 * t) * std::sin((t * 10 - 0.75f) * kElasticPeriod) + 1;
        case Ease::OutExpo:
            return t >= 1 ? 1.0f : 1 - std::pow(2.0f, -10 * t);
    }
    return t;
}

}  // namespace tween

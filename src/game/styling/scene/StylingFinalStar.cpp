/*
 * Moves the star in two timed routines on the shared tweener. Init places it, so startPos has to
 * be set before that call; Fall then starts the drop and Fly the flight, and the wait in each
 * decides when its caller goes on. Fly reads the target's position once, as the flight begins.
 */
#include "game/styling/scene/StylingFinalStar.h"

#include <algorithm>

#include "platform/tween/Tweener.h"

namespace game {

namespace {
constexpr float kFallScaleShare = 0.66f;
constexpr float kFallTurn = 144;
constexpr float kFallSettle = 0.2f;
constexpr float kFlyEffectDelay = 0.02f;
constexpr float kGlowShrinkShare = 0.8f;

float Lerp(float a, float b, float t) { return a + (b - a) * t; }
}  // namespace

void StylingFinalStar::Init() {
    GetTransform().SetPosition(startPos);
    if (lightEffectTrans) lightEffectTrans->GetTransform().SetLocalScale(eng::Vector3::Zero());
}

eng::Routine StylingFinalStar::Fall() {
    tween::Tweener& tweener = tween::Tweener::Current();
    tweener.MoveLocal(*Owner(), tween::Axis::X, fallPos.x, fallTime);
    tweener.MoveLocal(*Owner(), tween::Axis::Y, fallPos.y, fallTime).SetEase(tween::Ease::OutBack);
    tweener.Scale(*Owner(), {1.5f, 1.5f, 1}, kFallScaleShare * fallTime);
    if (iconTrans) tweener.RotateLocal(*iconTrans, tween::Axis::Z, kFallTurn, fallTime);
    if (lightEffectTrans) {
        tweener.Scale(*lightEffectTrans, eng::Vector3::One(), fallEffectDurationTime)
            .SetDelay(fallEffectStartTime);
    }
    // The wait is shorter than the drop: with the default times it is 1 - 0.3 - 0.2 = 0.5 seconds,
    // so the caller goes on while the tweens still run. A very short fall gives 0, not a negative
    // wait.
    co_yield eng::Seconds{std::max(0.0f, fallTime - fallEffectDurationTime - kFallSettle)};
}

eng::Routine StylingFinalStar::Fly() {
    if (starEffect) starEffect->Play();
    co_yield eng::Seconds{kFlyEffectDelay};
    tween::Tweener& tweener = tween::Tweener::Current();
    if (iconTrans) tweener.RotateLocal(*iconTrans, tween::Axis::Z, 0, flyTime);
    if (lightEffectTrans)
        tweener.Scale(*lightEffectTrans, eng::Vector3::Zero(), kGlowShrinkShare * flyTime);
    const eng::Vector3 start = GetTransform().Position();
    const eng::Vector3 end = flyTarget ? flyTarget->Owner()->GetTransform().Position() : start;
    // From (0, 0) to (100, 100) the middle point is (66, 30), further along x than y, which bends
    // the path.
    const eng::Vector3 middle{Lerp(start.x, end.x, 0.66f), Lerp(start.y, end.y, 0.3f), 0};
    tweener.MoveAlong(*Owner(), tween::PathKind::Spline, {start, start, middle, end, end}, flyTime);
    tweener.Scale(*Owner(), eng::Vector3::One(), flyTime);
    co_yield eng::Seconds{flyTime};
}

}  // namespace game

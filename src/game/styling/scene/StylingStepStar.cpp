/*
 * Runs a star as a timed state machine: Tick counts statusInterval down, and once it is used up
 * the current status picks the next step, from None through Fall, Idle and Fly to End. A tap
 * enters Fly early, while a drag is only reported through OnPassed, which leaves its meaning to
 * the listener.
 */
#include "game/styling/scene/StylingStepStar.h"

#include "engine/Random.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "kit/audio/QuibAudio.h"
#include "platform/tween/Tweener.h"

namespace game {

void StylingStepStar::Tick() {
    UpdateStatus();
    Shake();
}

void StylingStepStar::UpdateStatus() {
    // The frame that uses up the interval still returns, so the next status starts one Tick later.
    // The initial 0 makes the very first Tick start the fall.
    if (statusInterval > 0) {
        statusInterval -= eng::Time::FrameTime();
        return;
    }
    switch (status) {
        case Status::None:
            Fall();
            break;
        case Status::Fall:
            Idle();
            break;
        case Status::Idle:
            Fly();
            break;  // an untouched star leaves on its own
        case Status::Fly:
            End();
            break;
        case Status::End:
            break;
    }
}

void StylingStepStar::Shake() {
    if (status != Status::Idle) return;
    idleShakeInterval -= eng::Time::FrameTime();
    if (idleShakeInterval > 0) return;
    PlayClip("GoldPunch");
    idleShakeInterval = eng::Random::Range(shakeIntervalRange.x, shakeIntervalRange.y);
}

void StylingStepStar::Fall() {
    status = Status::Fall;
    PlayClip("GoldMove");
    kit::QuibAudio::PlaySound("button_click_05");
    statusInterval = fallTime;
}

void StylingStepStar::Idle() {
    status = Status::Idle;
    if (blinkEffect) blinkEffect->Play();
    statusInterval = idleTime;
    idleShakeInterval = eng::Random::Range(shakeIntervalRange.x, shakeIntervalRange.y);
}

void StylingStepStar::Fly() {
    // A tap in mid-flight, or a group pick that includes a flying star, must not restart the tween
    // and its timer. A star that is still falling may take off.
    if (status == Status::Fly || status == Status::End) return;
    status = Status::Fly;
    statusInterval = flyTime;
    if (entityAnim) entityAnim->Stop();
    FlyToTarget(flyTime);
    kit::QuibAudio::PlaySound("button_click_06");
}

void StylingStepStar::End() {
    status = Status::End;
    if (OnFlyEnded) OnFlyEnded(this);
}

void StylingStepStar::FlyToTarget(float time) {
    eng::SceneObject* entity = entityAnim ? entityAnim->Owner() : Owner();
    tween::Tweener& tweener = tween::Tweener::Current();
    tweener.Cancel(*entity);
    const eng::Vector3 from = entity->GetTransform().LocalPosition();
    eng::Vector3 to = from;
    // The target's world position is brought into the star's local space, where a direct child
    // moves; this also undoes the negative x scale of a mirrored star. Without a target the path
    // ends where it starts and only the scale changes.
    if (flyTarget) {
        to = GetTransform().InverseTransformPoint(flyTarget->Owner()->GetTransform().Position());
    }
    // Both inner control points sit at the midpoint, so the path is a straight line.
    const eng::Vector3 middle = (from + to) * 0.5f;
    tweener.MoveAlong(*entity, tween::PathKind::Bezier, {from, middle, middle, to}, time,
                      tween::Space::Local);
    tweener.Scale(*entity, flyEndScale, time);
}

void StylingStepStar::PlayClip(const char* name) {
    if (entityAnim) entityAnim->Play(name);
}

void StylingStepStar::OnPointerClick(const eng::PointerEvent&) { Fly(); }

void StylingStepStar::OnBeginDrag(const eng::PointerEvent&) { Pass(); }

void StylingStepStar::OnDrag(const eng::PointerEvent&) { Pass(); }

void StylingStepStar::Pass() {
    // The start of a drag and its later moves all come through here; after take-off they are no
    // longer reported.
    if (status == Status::Fly || status == Status::End) return;
    if (OnPassed) OnPassed(this);
}

}  // namespace game

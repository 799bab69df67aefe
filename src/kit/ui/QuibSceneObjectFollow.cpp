/*
 * Keeps a wanted offset from a focal point and carries the object towards it in LateTick. Init
 * takes that offset from where the object stands; Zoom rescales it and Rotate rebuilds it from the
 * initial one, both touching only the wanted state, so the move itself waits for the next
 * LateTick. LateTick does nothing until Init has run with a target. An obstacle shortens a local
 * copy of the offset, so the wanted one is back in force once the way is clear.
 */
#include "kit/ui/QuibSceneObjectFollow.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/Time.h"
#include "engine/phys/Collider.h"
#include "engine/phys/Physics.h"
#include "kit/base/QuibMath.h"

namespace kit {
namespace {

constexpr float kDegToRadian = 3.14159265358979f / 180;

// The axis may have any length, as it is normalised here; a zero axis gives no turn. For example
// 90 degrees about (0, 1, 0) has a half angle of 45 and gives about (0, 0.707, 0, 0.707).
eng::Quaternion AngleAxis(float degrees, eng::Vector3 axis) {
    const float length = axis.Magnitude();
    if (length <= 0) return eng::Quaternion::Identity();
    const float half = degrees * kDegToRadian * 0.5f;
    const eng::Vector3 a = axis * (std::sin(half) / length);
    return {a.x, a.y, a.z, std::cos(half)};
}

eng::Vector3 Lerp(eng::Vector3 from, eng::Vector3 to, float t) {
    return from + (to - from) * std::clamp(t, 0.0f, 1.0f);
}

// Turns the direction and blends the length, as the two vectors were arms about the origin.
eng::Vector3 Slerp(eng::Vector3 from, eng::Vector3 to, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    const float lengthFrom = from.Magnitude();
    const float lengthTo = to.Magnitude();
    // A zero vector has no direction to turn from or to, so the blend is straight.
    if (lengthFrom <= 0 || lengthTo <= 0) return Lerp(from, to, t);
    const eng::Vector3 a = from * (1 / lengthFrom);
    const eng::Vector3 b = to * (1 / lengthTo);
    const float angle = std::acos(std::clamp(eng::Vector3::Dot(a, b), -1.0f, 1.0f));
    const float length = lengthFrom + (lengthTo - lengthFrom) * t;
    // For nearly equal directions sinAngle is close to zero and the division below would blow up;
    // a straight blend is as good there.
    if (angle < 1e-5f) return Lerp(a, b, t) * length;
    const float sinAngle = std::sin(angle);
    // Halfway between two directions 90 degrees apart both weights are sin 45 / sin 90, about
    // 0.707, which keeps the result at unit length.
    const eng::Vector3 direction =
        a * (std::sin((1 - t) * angle) / sinAngle) + b * (std::sin(t * angle) / sinAngle);
    return direction * length;
}

// Looks along `forward` with the world up.
eng::Quaternion LookRotation(eng::Vector3 forward) {
    const float length = forward.Magnitude();
    if (length <= 0) return eng::Quaternion::Identity();
    const eng::Vector3 d = forward * (1 / length);
    const float yaw = std::atan2(d.x, d.z) / kDegToRadian;
    // A direction pointing up gives a negative pitch: d.y = 0.5 becomes -30 degrees. The clamp
    // keeps rounding just past 1 from turning asin into NaN.
    const float pitch = -std::asin(std::clamp(d.y, -1.0f, 1.0f)) / kDegToRadian;
    return eng::Quaternion::Euler({pitch, yaw, 0});
}

}  // namespace

void QuibSceneObjectFollow::InitFollowTarget(eng::SceneObject* target, eng::Vector3 focalOffset) {
    m_FollowTargetTrans = target;
    m_FollowTargetOffset = focalOffset;
    // Clearing the flag lets Init run again, so a new target also gets a new initial offset and
    // zeroed angles.
    m_Inited = false;
    Init();
}

void QuibSceneObjectFollow::OnStarted() {
    if (followOnStart) Init();
}

void QuibSceneObjectFollow::Init() {
    if (m_Inited || !m_FollowTargetTrans) return;
    PlaceAtExpected();
    // Taken after the clamp in PlaceAtExpected, so the pose that Rotate and ReturnInitPosition
    // start from lies within the distance range.
    m_FollowInitOffset = m_ExpectedOffset;
    m_CurrRotateAngle = {0, 0};
    m_Inited = true;
}

void QuibSceneObjectFollow::RefreshFocalPoint() {
    m_FollowTargetPos = m_FollowTargetTrans->GetTransform().TransformPoint(m_FollowTargetOffset);
}

void QuibSceneObjectFollow::PlaceAtExpected() {
    RefreshFocalPoint();
    eng::Transform& transform = GetTransform();
    m_ExpectedOffset = transform.Position() - m_FollowTargetPos;
    const float length = m_ExpectedOffset.Magnitude();
    // Standing exactly on the focal point gives no direction to scale; the offset stays zero and
    // the distance keeps its former value.
    if (length <= 0) return;
    m_ExpectedDistance = std::clamp(length, followDistanceRange.From(), followDistanceRange.To());
    // With a range of 10 to 20 and the object 30 away, the distance becomes 20 and the offset
    // shrinks by 20 / 30, direction unchanged.
    m_ExpectedOffset = m_ExpectedOffset * (m_ExpectedDistance / length);
    transform.SetPosition(m_FollowTargetPos + m_ExpectedOffset);
}

void QuibSceneObjectFollow::LateTick() {
    if (!m_Inited || !m_FollowTargetTrans) return;
    RefreshFocalPoint();
    eng::Vector3 offset = m_ExpectedOffset;
    bool obstructed = false;
    const float length = offset.Magnitude();
    if (obstructionLayerMask.Used() && length > 0) {
        const eng::Ray ray(m_FollowTargetPos, offset * (1 / length));
        const auto hit =
            eng::Physics::Raycast(ray, m_ExpectedDistance, obstructionLayerMask.Value());
        // The ray starts at the focal point and may meet the target's own collider, which must not
        // count as an obstacle.
        if (hit && hit->collider && hit->collider->Owner() != m_FollowTargetTrans.Get()) {
            offset = hit->point - m_FollowTargetPos;
            obstructed = true;
        }
    }
    eng::Transform& transform = GetTransform();
    if (followDumpping.Used()) {
        const eng::Vector3 current = transform.Position() - m_FollowTargetPos;
        // Once the follower has arrived it neither moves nor turns, and OnMoveEvent is not raised.
        if (QuibMath::Approximately(current, offset, 0.0001f)) return;
        // The share of the remaining gap closed this frame: a rate of 4 over 0.05 s closes 0.2 of
        // it. Lerp and Slerp clamp it to 1, so a long frame cannot overshoot.
        const float t = followDumpping.Value() * eng::Time::FrameTime();
        // Slerp swings round the focal point without cutting the orbit short; towards an
        // obstacle's hit point the straight way is taken.
        offset = obstructed ? Lerp(current, offset, t) : Slerp(current, offset, t);
    }
    transform.SetPosition(m_FollowTargetPos + offset);
    // Must follow SetPosition, as it reads the new position to look back at the focal point.
    transform.SetRotation(LookRotation(m_FollowTargetPos - transform.Position()));
    OnMoveEvent.Raise(this);
}

void QuibSceneObjectFollow::Zoom(float delta) {
    if (delta == 0) return;
    // At a distance of 15 a delta of 2 wants 13, and the offset is scaled by 13 / 15 to match.
    const float distance = std::clamp(m_ExpectedDistance - delta, followDistanceRange.From(),
                                      followDistanceRange.To());
    if (distance == m_ExpectedDistance) return;
    if (m_ExpectedDistance > 0)
        m_ExpectedOffset = m_ExpectedOffset * (distance / m_ExpectedDistance);
    m_ExpectedDistance = distance;
}

void QuibSceneObjectFollow::Rotate(eng::Vector2 angle) {
    float yaw = m_CurrRotateAngle.x + angle.x;
    // A used setting that holds no range limits nothing.
    if (const std::shared_ptr<QuibFloatRange>& range = horizontalAngleRange.Value())
        yaw = std::clamp(yaw, range->From(), range->To());
    const float pitch = std::clamp(m_CurrRotateAngle.y + angle.y, verticalAngleRange.From(),
                                   verticalAngleRange.To());
    // These are totals measured from m_FollowInitOffset. The offset is rebuilt from that vector on
    // each call, so rounding does not pile up over many small turns.
    m_CurrRotateAngle = {yaw, pitch};
    eng::Vector3 direction = AngleAxis(yaw, {0, 1, 0}) * m_FollowInitOffset;
    const eng::Vector3 right = GetTransform().Rotation() * eng::Vector3{1, 0, 0};
    direction = AngleAxis(pitch, right) * direction;
    const float length = direction.Magnitude();
    // A follower that started on its focal point has no direction to turn.
    if (length <= 0) return;
    // The initial offset gives only the direction; applying the current distance keeps an earlier
    // zoom.
    m_ExpectedOffset = direction * (m_ExpectedDistance / length);
}

void QuibSceneObjectFollow::ReturnInitPosition() {
    if (!m_FollowTargetTrans) return;
    RefreshFocalPoint();
    const float length = m_FollowInitOffset.Magnitude();
    // A follower that started on its focal point keeps its place rather than fall onto it.
    if (length <= 0) return;
    // Undoes zoom as well as rotation; LateTick then glides or jumps there as damping decides.
    m_ExpectedDistance = length;
    m_ExpectedOffset = m_FollowInitOffset;
    m_CurrRotateAngle = {0, 0};
}

}  // namespace kit

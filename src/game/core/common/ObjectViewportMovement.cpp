/*
 * Treats the allowed space as a view pyramid whose tip lies behind the object, and keeps the
 * object's offset inside it. Init fixes the tip in world space; each move then clamps the offset,
 * turns it into a world target and either places the object there or leaves the way to Tick.
 * Sideways offsets count from the centre of the ranges, depth from where the object stood at Init.
 */
#include "game/core/common/ObjectViewportMovement.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/Console.h"
#include "engine/Time.h"
#include "engine/Transform.h"

namespace game {

namespace {

constexpr float kDegToRad = 0.017453292f;

// Minimum first, and 0 inside.
eng::Vector2 Normalised(eng::Vector2 range) {
    // {3, 1} is swapped to {1, 3} and widened to {0, 3}. Zero stands for the object's place at
    // Init, so the start is always within the range.
    if (range.x > range.y) std::swap(range.x, range.y);
    range.x = std::min(range.x, 0.0f);
    range.y = std::max(range.y, 0.0f);
    return range;
}

// How a pan scales when the depth changes, so that it keeps its place relative to the limits.
float PanScale(float viewDistance, float oldDepth, float newDepth) {
    // At this depth the divisor is 0 and so is the sideways limit, which leaves only a pan of 0.
    // Otherwise pan and limit grow alike: with a view distance of 5, going from depth 0 to 5
    // doubles both.
    if (eng::Approximately(viewDistance, -oldDepth)) return 0;
    return (viewDistance + newDepth) / (viewDistance + oldDepth);
}

}  // namespace

void ObjectViewportMovement::Init() {
    // The view distances divide by the tangent of half the field of view.
    if (!(_fieldOfView.x > 0 && _fieldOfView.x < 180 && _fieldOfView.y > 0 &&
          _fieldOfView.y < 180)) {
        // The test is negated as a whole so that NaN, which fails every comparison, ends up here
        // too.
        eng::Console::LogError(
            "ObjectViewportMovement->Init: the field of view is outside (0, 180), "
            "the movement stays off!");
        _inited = false;
        SetEnabled(false);
        return;
    }
    _xRange = Normalised(_xRange);
    _yRange = Normalised(_yRange);
    _zRange = Normalised(_zRange);
    _rangeCenter = {(_xRange.x + _xRange.y) / 2, (_yRange.x + _yRange.y) / 2, 0};

    _viewRangeTan = {std::tan(_fieldOfView.x * kDegToRad / 2),
                     std::tan(_fieldOfView.y * kDegToRad / 2)};
    // The distance at which half the field of view spans half the range. The default x range of 4
    // at 40 degrees gives 2 / tan(20°), about 5.49; the y range of 1 at 30 degrees gives about
    // 1.87. The larger one places the tip.
    _viewDistance = {std::fabs(_xRange.y - _xRange.x) * 0.5f / _viewRangeTan.x,
                     std::fabs(_yRange.y - _yRange.x) * 0.5f / _viewRangeTan.y};
    _viewOriginDistance = std::max(_viewDistance.x, _viewDistance.y);
    _viewOrigin =
        GetTransform().TransformPoint({_rangeCenter.x, _rangeCenter.y, -_viewOriginDistance});

    // The depth may not go back past the tip of the pyramid.
    _zRange.x = std::max(_zRange.x, -_viewOriginDistance);
    _zRange.y = std::max(_zRange.y, _zRange.x);

    // UpdateMaxOffset reads the depth, so it has to be reset first.
    _currOffset.z = 0;
    UpdateMaxOffset();
    // The object stands at local 0 while offsets count from the centre: for an x range of {0, 4}
    // the centre is 2, so the pan starts at -2, right at its limit.
    _currOffset = {-_rangeCenter.x, -_rangeCenter.y, 0};

    _targetPos = GetTransform().Position();
    _inited = true;
}

eng::Vector2 ObjectViewportMovement::MaxOffsetAt(float depth) const {
    return {(_viewDistance.x + depth) * _viewRangeTan.x,
            (_viewDistance.y + depth) * _viewRangeTan.y};
}

eng::Vector3 ObjectViewportMovement::WorldPosOf(eng::Vector3 offset) const {
    // The tip is a stored world point and the transform only turns the offset into world
    // directions, so the result does not depend on how far a glide has come.
    return _viewOrigin +
           GetTransform().TransformVector({offset.x, offset.y, offset.z + _viewOriginDistance});
}

void ObjectViewportMovement::UpdateTargetPos() {
    _targetPos = WorldPosOf(_currOffset);
    if (!_moveDumpping.Used()) GetTransform().SetPosition(_targetPos);
}

void ObjectViewportMovement::MoveX(float delta) {
    _currOffset.x = std::clamp(_currOffset.x + delta, -_currMaxOffset.x, _currMaxOffset.x);
    UpdateTargetPos();
}

void ObjectViewportMovement::MoveY(float delta) {
    _currOffset.y = std::clamp(_currOffset.y + delta, -_currMaxOffset.y, _currMaxOffset.y);
    UpdateTargetPos();
}

void ObjectViewportMovement::MoveZ(float delta) {
    const float oldDepth = _currOffset.z;
    _currOffset.z = std::clamp(oldDepth + delta, _zRange.x, _zRange.y);
    UpdateMaxOffset();
    // Scales by the depth reached after clamping, not by delta, so a push against the depth limit
    // leaves the pan as it is.
    _currOffset.x *= PanScale(_viewDistance.x, oldDepth, _currOffset.z);
    _currOffset.y *= PanScale(_viewDistance.y, oldDepth, _currOffset.z);
    UpdateTargetPos();
}

ObjectViewportMovement::Offsets ObjectViewportMovement::ClampedOffsets(eng::Vector3 pos) const {
    // The reverse of WorldPosOf. The depth is clamped first because the sideways limits are taken
    // from it.
    const eng::Vector3 local = GetTransform().InverseTransformVector(pos - _viewOrigin);
    Offsets clamped;
    clamped.offset.z = std::clamp(local.z - _viewOriginDistance, _zRange.x, _zRange.y);
    clamped.maxOffset = MaxOffsetAt(clamped.offset.z);
    clamped.offset.x = std::clamp(local.x, -clamped.maxOffset.x, clamped.maxOffset.x);
    clamped.offset.y = std::clamp(local.y, -clamped.maxOffset.y, clamped.maxOffset.y);
    return clamped;
}

eng::Vector3 ObjectViewportMovement::ClampPosition(eng::Vector3 pos) const {
    return WorldPosOf(ClampedOffsets(pos).offset);
}

void ObjectViewportMovement::ResetOffset(eng::Vector3 pos) {
    const Offsets clamped = ClampedOffsets(pos);
    _currOffset = clamped.offset;
    _currMaxOffset = clamped.maxOffset;
}

void ObjectViewportMovement::MoveTo(eng::Vector3 pos) {
    ResetOffset(pos);
    UpdateTargetPos();
}

void ObjectViewportMovement::Tick() {
    if (!_moveDumpping.Used()) return;
    eng::Transform& transform = GetTransform();
    // Covers a share of the remaining way: a damping value of 8 and a frame time of 0.02 give
    // 0.16. The clamp to 1 makes a very long frame land on the target instead of beyond it.
    const float t = std::clamp(_moveDumpping.Value() * eng::Time::FrameTime(), 0.0f, 1.0f);
    const eng::Vector3 from = transform.Position();
    transform.SetPosition(from + (_targetPos - from) * t);
}

void ObjectViewportMovement::OnActivated() {
    // The object may have been moved while this was inactive, so the target restarts where it
    // stands; otherwise Tick would pull it back to the old one. The offsets need the tip and
    // distances from Init. A place outside the limits gives clamped offsets, but the object stays
    // there until the next move.
    _targetPos = GetTransform().Position();
    if (_inited) ResetOffset(_targetPos);
}

}  // namespace game

#pragma once
// Moves its object (a camera, usually) inside a box of offsets along the object's own axes:
// sideways and up and down within ranges, forwards within a depth range. The sideways limits
// widen as the object moves forward, so that a camera with the given field of view never shows
// more than the x and y ranges allow. Moves set a target; with damping the object glides to it
// in Tick, without it the object jumps. The owner sets the ranges and the field of view, then
// calls Init; a field of view outside (0, 180) is refused and leaves the movement off.
#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "kit/base/QuibOptionalProperty.h"

namespace game {

class ObjectViewportMovement : public eng::Behaviour {
public:
    template <class V>
    void Fields(V& v) {
        v("_xRange", _xRange);
        v("_yRange", _yRange);
        v("_zRange", _zRange);
        v("_fieldOfView", _fieldOfView);
        v("_moveDumpping", _moveDumpping);
    }

    eng::Vector2 FieldOfView() const { return _fieldOfView; }
    void SetFieldOfView(eng::Vector2 fieldOfView) { _fieldOfView = fieldOfView; }
    eng::Vector2 XRange() const { return _xRange; }
    void SetXRange(eng::Vector2 range) { _xRange = range; }
    eng::Vector2 YRange() const { return _yRange; }
    void SetYRange(eng::Vector2 range) { _yRange = range; }
    eng::Vector2 ZRange() const { return _zRange; }
    void SetZRange(eng::Vector2 range) { _zRange = range; }
    kit::QuibOptionalFloatProperty& MoveDumpping() { return _moveDumpping; }

    bool IsInited() const { return _inited; }
    eng::Vector3 CurrOffset() const { return _currOffset; }
    eng::Vector2 CurrMaxOffset() const { return _currMaxOffset; }
    eng::Vector2 ViewDistance() const { return _viewDistance; }
    float ViewOriginDistance() const { return _viewOriginDistance; }
    eng::Vector3 TargetPos() const { return _targetPos; }

    // Derives the view box from the ranges and the field of view, around where the object stands.
    void Init();
    void MoveX(float delta);
    void MoveY(float delta);
    // Positive moves forward.
    void MoveZ(float delta);
    // Heads for the nearest allowed position to a world position.
    void MoveTo(eng::Vector3 pos);
    // The nearest allowed world position; nothing moves and nothing is stored.
    eng::Vector3 ClampPosition(eng::Vector3 pos) const;
    // The offsets of the nearest allowed position to a world position, without moving.
    void ResetOffset(eng::Vector3 pos);

    void Tick() override;
    void OnActivated() override;

private:
    struct Offsets {
        eng::Vector3 offset;
        eng::Vector2 maxOffset;
    };
    eng::Vector2 MaxOffsetAt(float depth) const;
    Offsets ClampedOffsets(eng::Vector3 pos) const;
    eng::Vector3 WorldPosOf(eng::Vector3 offset) const;
    void UpdateMaxOffset() { _currMaxOffset = MaxOffsetAt(_currOffset.z); }
    void UpdateTargetPos();

    bool _inited = false;
    eng::Vector2 _xRange{-2, 2};
    eng::Vector2 _yRange{-0.5f, 0.5f};
    eng::Vector2 _zRange{0, 4};
    eng::Vector3 _rangeCenter;
    eng::Vector2 _fieldOfView{40, 30};
    eng::Vector2 _viewRangeTan;
    eng::Vector2 _viewDistance;
    eng::Vector3 _viewOrigin;
    float _viewOriginDistance = 0;
    eng::Vector2 _currMaxOffset;
    eng::Vector3 _currOffset;
    kit::QuibOptionalFloatProperty _moveDumpping{8.0f};
    eng::Vector3 _targetPos;
};

}  // namespace game

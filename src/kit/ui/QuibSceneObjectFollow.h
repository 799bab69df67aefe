#pragma once
// Keeps its object (a camera, usually) at a clamped distance from a focal point on a target,
// looking at it, orbiting by a clamped yaw and pitch, gliding there with damping and pulled in
// front of obstacles. It moves after all Tick calls (LateTick).
#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "kernel/tasks/Event.h"
#include "kit/base/QuibOptionalProperty.h"
#include "kit/base/QuibRange.h"

namespace kit {

class QuibSceneObjectFollow : public eng::Behaviour {
public:
    // Raised after each frame in which the follower moved.
    kernel::Event<QuibSceneObjectFollow*> OnMoveEvent;

    bool followOnStart = true;
    QuibFloatRange followDistanceRange{10, 20};
    // Damping rate per second; unused, the follower jumps to its place.
    QuibOptionalFloatProperty followDumpping{4.0f};
    // Yaw limits in degrees; unused, the yaw is free.
    QuibOptionalFloatRangeProperty horizontalAngleRange;
    QuibFloatRange verticalAngleRange{-20, 75};
    QuibOptionalLayerMaskProperty obstructionLayerMask{1};

    template <class V>
    void Fields(V& v) {
        v("followOnStart", followOnStart);
        v("m_FollowTargetTrans", m_FollowTargetTrans);
        v("m_FollowTargetOffset", m_FollowTargetOffset);
        v("followDistanceRange", followDistanceRange);
        v("followDumpping", followDumpping);
        v("horizontalAngleRange", horizontalAngleRange);
        v("verticalAngleRange", verticalAngleRange);
        v("obstructionLayerMask", obstructionLayerMask);
    }

    void InitFollowTarget(eng::SceneObject* target, eng::Vector3 focalOffset);
    // Positive zooms in; the wanted distance stays within followDistanceRange.
    void Zoom(float delta);
    // Adds yaw (x) and pitch (y) in degrees, within their limits.
    void Rotate(eng::Vector2 angle);
    void ReturnInitPosition();

    // Owned by the world; null once gone.
    [[nodiscard]] eng::SceneObject* FollowTargetTrans() const { return m_FollowTargetTrans.Get(); }
    [[nodiscard]] eng::Vector3 FollowTargetOffset() const { return m_FollowTargetOffset; }
    void SetFollowTargetOffset(eng::Vector3 offset) { m_FollowTargetOffset = offset; }
    [[nodiscard]] float ExpectedDistance() const { return m_ExpectedDistance; }
    [[nodiscard]] eng::Vector3 ExpectedOffset() const { return m_ExpectedOffset; }
    [[nodiscard]] eng::Vector2 CurrRotateAngle() const { return m_CurrRotateAngle; }

    void OnStarted() override;
    void LateTick() override;

private:
    void Init();
    void RefreshFocalPoint();
    // The wanted offset and distance from where the follower stands, which it moves to at once.
    void PlaceAtExpected();

    bool m_Inited = false;
    eng::Vector3 m_FollowInitOffset{};
    eng::Ref<eng::SceneObject> m_FollowTargetTrans;
    eng::Vector3 m_FollowTargetOffset{};
    eng::Vector3 m_FollowTargetPos{};
    eng::Vector3 m_ExpectedOffset{};
    float m_ExpectedDistance = 0;
    eng::Vector2 m_CurrRotateAngle{};
};

}  // namespace kit

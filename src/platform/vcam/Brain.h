#pragma once
// Sits on the real camera and films through the virtual cameras. In every CameraBlends phase of
// the frame it takes the highest-priority active virtual camera (VirtualCamera::Highest). When
// that changes it blends from its current output to the new camera by DefaultBlend, from
// progress 0 in the update that sees the change to done in the update reaching the blend time
// (game seconds, tested as routine waits are); a change during a blend blends on from the pose
// reached. The first camera it takes, a cut style and a time of 0 switch at once. Otherwise it
// follows the active camera. It moves its own object and sets the field of view of the camera
// on it (OutputCamera).
#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "platform/vcam/VirtualCamera.h"

namespace eng {
class Camera;
}

namespace vcam {

enum class BlendStyle { Cut = 0, Linear = 1, EaseInOut = 2 };

struct BlendDefinition {
    BlendStyle style = BlendStyle::EaseInOut;
    float time = 2;  // seconds of game time

    template <class V>
    void Fields(V& v) {
        v("style", style);
        v("time", time);
    }
};

class Brain : public eng::Behaviour {
public:
    // How the next change of camera blends; a blend keeps the definition it began with.
    BlendDefinition DefaultBlend;

    template <class V>
    void Fields(V& v) {
        v("DefaultBlend", DefaultBlend);
    }

    // Owned by the world; null when no virtual camera is live.
    [[nodiscard]] VirtualCamera* ActiveVirtualCamera() const { return active_.Get(); }
    [[nodiscard]] bool IsBlending() const { return blending_; }
    // The camera on the brain's object, or null.
    // Owned by the world, as a component of the brain's object.
    [[nodiscard]] eng::Camera* OutputCamera() const;

    void OnActivated() override;
    void OnDeactivated() override;

private:
    struct Pose {
        eng::Vector3 position;
        eng::Quaternion rotation;
        float fieldOfView = 60;
    };
    void UpdateOutput();
    Pose Output() const;
    void Put(const Pose& pose);

    eng::Ref<VirtualCamera> active_;
    bool hadCamera_ = false;
    bool blending_ = false;
    BlendDefinition blend_;
    Pose blendFrom_;
    double blendStart_ = 0;
    int phaseHandler_ = 0;
};

}  // namespace vcam

#pragma once
// Drives a camera from an animated rig: while following, the camera stands on the rig's "camera"
// node and looks at its "cameratarget" node, so a move's camera work is a clip of the rig.
#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/anim/Animator.h"
#include "engine/gfx/Camera.h"

namespace game {

class CameraFollow : public eng::Behaviour {
public:
    eng::Ref<eng::Animator> camAnim;
    eng::Ref<eng::SceneObject> camMove;
    eng::Ref<eng::SceneObject> camFocus;
    eng::Ref<eng::Camera> m_MainCamera;
    bool m_Inited = false;
    bool m_InPLay = false;

    template <class V>
    void Fields(V& v) {
        v("camAnim", camAnim);
    }

    // Once: the rig's nodes, and the main camera unless one was set.
    void Init();
    void SetCamera(eng::Camera* camera) { m_MainCamera = camera; }
    void Play(const std::string& name, float normalizedTime);
    void Stop();
    // Poses the rig at `percent` of the state (normalised, or seconds) and moves the camera once.
    void Sample(float percent, const std::string& name, bool normalized);

    // The rig's "camera" child and its "cameratarget" child; left empty when missing.
    static void FindRigNodes(const eng::Animator& rig, eng::Ref<eng::SceneObject>& move,
                             eng::Ref<eng::SceneObject>& focus);
    // The camera on `move`, looking at `focus`; nothing while any of them is missing.
    static void FollowRig(eng::Camera* camera, const eng::SceneObject* move,
                          const eng::SceneObject* focus);

    void OnStarted() override { Init(); }
    void Tick() override;

private:
    void Follow() { FollowRig(m_MainCamera.Get(), camMove.Get(), camFocus.Get()); }
};

}  // namespace game

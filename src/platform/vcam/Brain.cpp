/*
 * Drives the real camera from the virtual ones. While the brain is active, a CameraBlends handler
 * runs UpdateOutput, which asks VirtualCamera::Highest for a target, compares it with active_ and
 * then writes a single pose through Put. Output reads the object's present pose back, so the start
 * of a blend is whatever the last frame left there. The blend's definition, start pose and start
 * time are kept in members between frames.
 */
#include "platform/vcam/Brain.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/gfx/Camera.h"
#include "platform/tween/Ease.h"

namespace vcam {

using eng::Quaternion;

eng::Camera* Brain::OutputCamera() const { return GetComponent<eng::Camera>(); }

void Brain::OnActivated() {
    phaseHandler_ = eng::Engine::Current().AddPhaseHandler(eng::FramePhase::CameraBlends,
                                                           [this] { UpdateOutput(); });
}

void Brain::OnDeactivated() { eng::Engine::Current().RemovePhaseHandler(phaseHandler_); }

Brain::Pose Brain::Output() const {
    const eng::Transform& transform = GetTransform();
    const eng::Camera* camera = OutputCamera();
    return {transform.Position(), transform.Rotation(), camera ? camera->fieldOfView : 60};
}

void Brain::Put(const Pose& pose) {
    eng::Transform& transform = GetTransform();
    transform.SetPosition(pose.position);
    transform.SetRotation(pose.rotation);
    if (eng::Camera* camera = OutputCamera()) camera->fieldOfView = pose.fieldOfView;
}

void Brain::UpdateOutput() {
    VirtualCamera* target = VirtualCamera::Highest();
    if (!target) {
        // hadCamera_ stays true here, so a camera that turns up later is blended to from where the
        // object stands, not cut to.
        active_.Reset();
        blending_ = false;
        return;
    }
    // Game time as routine waits read it.
    const double now = static_cast<double>(eng::Time::GameTime());
    if (target != active_.Get()) {
        // Written as !(time > 0) so that a NaN time cuts as well. A blend therefore has a positive
        // time, which the division below relies on.
        const bool cut =
            !hadCamera_ || DefaultBlend.style == BlendStyle::Cut || !(DefaultBlend.time > 0);
        active_ = target;
        hadCamera_ = true;
        blending_ = !cut;
        if (blending_) {
            blend_ = DefaultBlend;
            // Must be read before any Put of this update, while the object still has the old pose.
            blendFrom_ = Output();
            blendStart_ = now;
        }
    }
    const eng::Transform& at = target->GetTransform();
    const Pose wanted{at.Position(), at.Rotation(), target->fieldOfView};
    // With a start at 10 and a time of 2, an update at 11 gives progress 0.5, and one at 12 ends
    // the blend and puts the wanted pose exactly.
    if (blending_ && now >= blendStart_ + static_cast<double>(blend_.time)) blending_ = false;
    if (!blending_) {
        Put(wanted);
        return;
    }
    const float progress =
        std::clamp(static_cast<float>((now - blendStart_) / blend_.time), 0.0f, 1.0f);
    const float w = blend_.style == BlendStyle::Linear
                        ? progress
                        : tween::Evaluate(tween::Ease::InOutSine, progress);
    // The target's pose is read anew in each update, so a blend towards a moving camera still
    // arrives where that camera is.
    Put({blendFrom_.position + (wanted.position - blendFrom_.position) * w,
         Quaternion::Slerp(blendFrom_.rotation, wanted.rotation, w),
         blendFrom_.fieldOfView + (wanted.fieldOfView - blendFrom_.fieldOfView) * w});
}

}  // namespace vcam

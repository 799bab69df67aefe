#pragma once
// The four judges' figures: standing by, posing at random moments while the player chooses,
// answering yes or no in the rating, and reacting to a missed gesture with a camera cut.
#include <vector>

#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"
#include "engine/anim/Animator.h"
#include "engine/gfx/Camera.h"
#include "presentation/views/GameView.h"

namespace game {

class ContestNPCControl : public presentation::GameView {
public:
    static constexpr float kPoseMinSeconds = 4;
    static constexpr float kPoseMaxSeconds = 8;
    static constexpr float kMissAfterSeconds = 0.5f;

    eng::Ref<eng::Camera> m_MainCamera;
    std::vector<eng::Ref<eng::Animator>> m_JudgeArray;
    std::vector<eng::Ref<eng::SceneObject>> m_CameraMissTrans;

    template <class V>
    void Fields(V& v) {
        v("m_MainCamera", m_MainCamera);
        v("m_JudgeArray", m_JudgeArray);
        v("m_CameraMissTrans", m_CameraMissTrans);
    }

    // Ends every pose loop; all judges stand by.
    void PlayStandby();
    // One independent pose loop per judge.
    void PlayPose();
    // Judge `index` answers; ends halfway through the answer.
    eng::Routine PlayResult(int index, bool yesEnable);
    // Variant 1: judges 0 and 1 react; variant 2: judge 2 alone; each from its own camera pose.
    eng::Routine PlayMiss();

    void OnStarted() override;

private:
    // Owned by the world; null out of range or once gone.
    eng::Animator* Judge(int index) const;
    eng::Routine PoseLoop(int index);
};

}  // namespace game

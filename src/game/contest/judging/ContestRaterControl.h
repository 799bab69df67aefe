#pragma once
// The judges' table and the stage's main camera through a show: the camera's pose for each step,
// its flight in before the dance, the role's idle poses while she waits for the type choice, and
// after the dance the rating show, judge by judge, one of them speaking.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"
#include "engine/anim/Animator.h"
#include "game/contest/judging/ContestRaterDialogControl.h"
#include "game/contest/judging/ContestRaterStar.h"
#include "game/contest/stage/ContestNPCControl.h"
#include "kit/role/QuibRoleControl.h"
#include "presentation/views/GameView.h"

namespace game {

class ContestRaterControl : public presentation::GameView {
public:
    static constexpr int kJudgeCount = 4;
    static constexpr const char* kRaterController = "animator_contest_rater";
    static constexpr const char* kYesSound = "contest_11_click";
    static constexpr const char* kNoSound = "contest/judge_press_no";
    static constexpr float kJudgeMoveSeconds = 0.5f;
    static constexpr float kEliminationMoveSeconds = 0.3f;
    static constexpr float kDanceReadySeconds = 2;
    static constexpr float kRaterBubbleSeconds = 3;
    static constexpr float kSayBubbleSeconds = 4;
    // The speaking judge is drawn from a stream of its own, so that who speaks in a show does not
    // move when the frames before it draw differently.
    static constexpr const char* kSpeakerStream = "contest.judges";

    eng::Ref<ContestNPCControl> m_NPCControl;
    eng::Ref<eng::SceneObject> m_CameraMain;
    eng::Ref<eng::SceneObject> m_CameraEnd;
    eng::Ref<eng::SceneObject> m_UIRoot;
    eng::Ref<eng::SceneObject> m_EliminationStart;
    eng::Ref<eng::SceneObject> m_EliminationEnd;
    eng::Ref<eng::SceneObject> m_CameraDefault;
    eng::Ref<eng::SceneObject> m_DanceStart;
    eng::Ref<eng::SceneObject> m_CameraStep;
    eng::Ref<eng::SceneObject> m_CameraType;
    eng::Ref<eng::SceneObject> m_CameraRaterRole;
    std::vector<eng::Ref<ContestRaterStar>> m_RaterStars;
    std::vector<eng::Ref<eng::SceneObject>> m_RaterCameraArray;
    eng::Ref<ContestRaterDialogControl> m_Dialog;
    eng::Ref<role::QuibRoleControl> m_RoleControl;
    eng::RoutineHandle rolePoseRoutine_;  // empty while no idle-pose routine runs
    float m_WaitTime = 0;
    bool m_OnSayClick = false;

    template <class V>
    void Fields(V& v) {
        v("m_NPCControl", m_NPCControl);
        v("m_CameraMain", m_CameraMain);
        v("m_CameraEnd", m_CameraEnd);
        v("m_UIRoot", m_UIRoot);
        v("m_EliminationStart", m_EliminationStart);
        v("m_EliminationEnd", m_EliminationEnd);
        v("m_CameraDefault", m_CameraDefault);
        v("m_DanceStart", m_DanceStart);
        v("m_CameraStep", m_CameraStep);
        v("m_CameraType", m_CameraType);
        v("m_CameraRaterRole", m_CameraRaterRole);
        v("m_RaterStars", m_RaterStars);
        v("m_RaterCameraArray", m_RaterCameraArray);
    }
    template <class I>
    void Inject(I& in) {
        GameView::Inject(in);
        in(m_RoleControl);
    }

    // Owned by the world; null once gone.
    ContestNPCControl* NpcControl() const { return m_NPCControl.Get(); }

    // The camera at once at a pose.
    void SetCameraStep();
    // Also shows the role standing by in the walk-in's controller.
    void SetCameraType();
    void RaterMoveIn(int index);
    void RaterCameraRole();
    void RaterCameraDefault();

    // The camera glides to a pose and the routine waits as long.
    eng::Routine RaterCameraMoveIn(int index);
    eng::Routine RaterCameraMoveBack();
    eng::Routine InitEliminationPosition();
    // The flight in before the dance; `action` runs when the camera has arrived.
    eng::Routine PlayDanceReady(std::function<void()> action);

    // At most one idle-pose routine runs; stopping none does nothing.
    void PlayRolePose();
    void StopRolePose();

    // The rating show of the judges' verdicts (entry i: judge i says yes).
    eng::Routine PlayRater(std::array<bool, kJudgeCount> result);
    // A random judge says `info`; the camera stays at her.
    eng::Routine PlayJudgeSay(std::string info);
    void JudgeSayClick() { m_OnSayClick = true; }

private:
    // Owned by the world, as the role's; found on each call, null without her.
    eng::Animator* RoleAnimator() const;
    void PlaceCamera(const eng::SceneObject* pose);
    eng::Routine MoveCamera(eng::Ref<eng::SceneObject> pose, float seconds);
    static int DrawSpeaker();
    void CreateDialog();
    void DestroyDialog();
    // Until the bubble is tapped, or a little more than `seconds` of game time.
    eng::Routine WaitForBubble(float seconds);
    eng::Routine RolePoseLoop();
};

}  // namespace game

/*
 * Runs the show from the stage's side by moving the main camera between set poses and playing the
 * timed routines around them. PlayRater and PlayJudgeSay share one pattern: draw a speaking judge,
 * create the bubbles, show the speaker's bubble, then wait in WaitForBubble for a tap or a
 * timeout. The tap travels from the dialog through JudgeSayClick into m_OnSayClick, which the
 * waiting routine polls each frame. m_Dialog, m_WaitTime and m_OnSayClick are shared by both
 * routines, so the two must not overlap.
 */
#include "game/contest/judging/ContestRaterControl.h"

#include <vector>

#include "engine/Random.h"
#include "engine/Time.h"
#include "foundation/extensions/AnimatorExtensions.h"
#include "game/contest/stage/CameraPose.h"
#include "game/contest/stage/ContestAdmissionControl.h"
#include "kit/audio/QuibAudio.h"
#include "kit/role/QuibRoleEntity.h"

namespace game {

namespace {

constexpr float kRaterStartSeconds = 0.1f;
constexpr float kBetweenJudgesSeconds = 0.15f;
constexpr float kYesPauseSeconds = 0.3f;
constexpr float kMarkSeconds = 0.5f;
constexpr float kAfterReactionSeconds = 0.15f;
constexpr float kRaterEndSeconds = 1;
constexpr float kSayStartSeconds = 0.2f;
constexpr float kFirstPoseMinSeconds = 3;
constexpr float kFirstPoseMaxSeconds = 5;
constexpr float kPoseMinSeconds = 5;
constexpr float kPoseMaxSeconds = 12;

// Entry `index` of a judge list; null beyond it.
template <class T>
T* At(const std::vector<eng::Ref<T>>& list, int index) {
    // Checked before the cast to size_t, where a negative index would turn into a huge one.
    // Callers get null for a judge without a camera pose or star and skip that step.
    if (index < 0 || index >= static_cast<int>(list.size())) return nullptr;
    return list[static_cast<std::size_t>(index)].Get();
}

}  // namespace

eng::Animator* ContestRaterControl::RoleAnimator() const {
    role::QuibRoleEntity* role = m_RoleControl ? m_RoleControl->CurRole() : nullptr;
    kit::QBCharacterAnimation* animation = role ? role->Animation() : nullptr;
    return animation ? animation->Animator() : nullptr;
}

// With no camera or no pose the view simply stays where it was.
void ContestRaterControl::PlaceCamera(const eng::SceneObject* pose) {
    if (m_CameraMain && pose) CameraPose::Place(*m_CameraMain, *pose);
}

void ContestRaterControl::SetCameraStep() { PlaceCamera(m_CameraStep.Get()); }

// The camera moves even when there is no current role; the rest needs one.
void ContestRaterControl::SetCameraType() {
    PlaceCamera(m_CameraType.Get());
    role::QuibRoleEntity* role = m_RoleControl ? m_RoleControl->CurRole() : nullptr;
    if (!role) return;
    role->Owner()->SetActive(true);
    ContestAdmissionControl::StandByRole(role);
}

void ContestRaterControl::RaterMoveIn(int index) { PlaceCamera(At(m_RaterCameraArray, index)); }

void ContestRaterControl::RaterCameraRole() { PlaceCamera(m_CameraRaterRole.Get()); }

void ContestRaterControl::RaterCameraDefault() { PlaceCamera(m_CameraEnd.Get()); }

// The glide runs on its own and the routine only waits beside it. The wait is the same without a
// camera or pose, so the timing of a show does not depend on them.
eng::Routine ContestRaterControl::MoveCamera(eng::Ref<eng::SceneObject> pose, float seconds) {
    if (m_CameraMain && pose)
        CameraPose::Glide(*m_CameraMain, *pose, seconds, tween::Ease::OutSine);
    co_yield eng::Seconds{seconds};
}

eng::Routine ContestRaterControl::RaterCameraMoveIn(int index) {
    return MoveCamera(At(m_RaterCameraArray, index), kJudgeMoveSeconds);
}

eng::Routine ContestRaterControl::RaterCameraMoveBack() {
    return MoveCamera(m_CameraEnd, kJudgeMoveSeconds);
}

// Not a coroutine itself: the camera jumps to the start pose during the call, and the returned
// routine has only the glide left.
eng::Routine ContestRaterControl::InitEliminationPosition() {
    PlaceCamera(m_EliminationStart.Get());
    return MoveCamera(m_EliminationEnd, kEliminationMoveSeconds);
}

eng::Routine ContestRaterControl::PlayDanceReady(std::function<void()> action) {
    PlaceCamera(m_DanceStart.Get());
    co_yield MoveCamera(m_CameraDefault, kDanceReadySeconds);
    if (action) action();
}

// RolePoseLoop never ends by itself, so further calls keep the running loop until StopRolePose
// clears the handle.
void ContestRaterControl::PlayRolePose() {
    if (!rolePoseRoutine_.IsDone()) return;
    rolePoseRoutine_ = StartRoutine(RolePoseLoop());
}

void ContestRaterControl::StopRolePose() {
    if (rolePoseRoutine_.IsEmpty()) return;
    StopRoutine(rolePoseRoutine_);
    rolePoseRoutine_ = {};
}

// The animator is looked up once and held as a Ref, tested again after each wait because the role
// may be gone by then. The first pose comes after two waits, 3 to 5 and then 5 to 12 seconds, so 8
// to 17 seconds after the start.
eng::Routine ContestRaterControl::RolePoseLoop() {
    const eng::Ref<eng::Animator> animator = RoleAnimator();
    co_yield eng::Seconds{eng::Random::Range(kFirstPoseMinSeconds, kFirstPoseMaxSeconds)};
    while (true) {
        co_yield eng::Seconds{eng::Random::Range(kPoseMinSeconds, kPoseMaxSeconds)};
        if (animator) animator->Play("standby_to_pose");
        co_yield eng::Seconds{eng::Random::Range(kPoseMinSeconds, kPoseMaxSeconds)};
        if (animator) animator->Play("pose_to_standby");
    }
}

// The upper bound is exclusive: with four judges the draw is 0 to 3, which fits the verdict
// array's indices.
int ContestRaterControl::DrawSpeaker() {
    return eng::Random::Stream(kSpeakerStream).Range(0, kJudgeCount);
}

// Any earlier dialog goes first, so m_Dialog never loses track of one still on screen. The click
// action captures this control and just sets the flag WaitForBubble reads.
void ContestRaterControl::CreateDialog() {
    DestroyDialog();
    m_Dialog = ContestRaterDialogControl::Create(m_UIRoot.Get(), [this] { JudgeSayClick(); });
}

void ContestRaterControl::DestroyDialog() {
    if (m_Dialog) eng::SceneObject::Destroy(m_Dialog->Owner());
    m_Dialog = nullptr;
}

// Both fields are cleared on entry, so a tap made before the wait, such as while the bubble grows,
// does not count. Time is added after each frame: with 3 seconds, a sum of 2.99 still waits one
// more frame.
eng::Routine ContestRaterControl::WaitForBubble(float seconds) {
    m_WaitTime = 0;
    m_OnSayClick = false;
    // Scaled time: while the game is paused a bubble waits for its tap.
    while (m_WaitTime <= seconds && !m_OnSayClick) {
        co_yield eng::EndOfFrame{};
        m_WaitTime += eng::Time::FrameTime();
    }
}

eng::Routine ContestRaterControl::PlayRater(std::array<bool, kJudgeCount> result) {
    role::QuibRoleEntity* role = m_RoleControl ? m_RoleControl->CurRole() : nullptr;
    if (role) {
        // Shown first: her animation player is found on an active animator only.
        role->Owner()->SetActive(true);
        if (kit::QBCharacterAnimation* animation = role->Animation())
            animation->SetAnimatorController(kRaterController);
    }
    // Drawn once before the loop, so exactly one of the judges speaks in a show.
    const int speaker = DrawSpeaker();
    CreateDialog();
    RaterCameraDefault();
    co_yield eng::Seconds{kRaterStartSeconds};

    // Together with the start pause this makes 0.25 seconds before the first judge.
    co_yield eng::Seconds{kBetweenJudgesSeconds};
    for (int i = 0; i < kJudgeCount; ++i) {
        const bool yes = result[static_cast<std::size_t>(i)];
        // The speaker gets the long version: close camera, bubble, gesture, then the role's
        // reaction. The others just play their gesture, seen from the default pose.
        if (i == speaker) {
            RaterMoveIn(i);
            if (m_Dialog) m_Dialog->ShowDialog(i, yes);
            if (m_NPCControl) co_yield m_NPCControl->PlayResult(i, yes);
            if (yes) co_yield eng::Seconds{kYesPauseSeconds};
            co_yield WaitForBubble(kRaterBubbleSeconds);
            if (m_Dialog) m_Dialog->HideDialog(i);
            // Hide returns at once, so the routine waits out the 0.2 second shrink before the
            // camera cuts to the role.
            co_yield eng::Seconds{ContestRaterDialogItem::kScaleSeconds};
            RaterCameraRole();
            co_yield foundation::AnimatorExtensions::WaitForPlay(
                RoleAnimator(), yes ? "score_success" : "score_lose", 0);
            co_yield eng::Seconds{kAfterReactionSeconds};
            RaterCameraDefault();
        } else if (m_NPCControl) {
            co_yield m_NPCControl->PlayResult(i, yes);
        }
        // The sound and the star come after the gesture and, for the speaker, after the role's
        // reaction, so the mark closes each judge's turn.
        kit::QuibAudio::PlaySound(yes ? kYesSound : kNoSound);
        if (ContestRaterStar* star = At(m_RaterStars, i)) star->SetResult(yes);
        co_yield eng::Seconds{kMarkSeconds};
        // No gap after the last judge: at i = 3, 3 + 1 < 4 is false, and the show goes on to the
        // end pause.
        if (i + 1 < kJudgeCount) co_yield eng::Seconds{kBetweenJudgesSeconds};
    }
    co_yield eng::Seconds{kRaterEndSeconds};
    DestroyDialog();
}

eng::Routine ContestRaterControl::PlayJudgeSay(std::string info) {
    const int judge = DrawSpeaker();
    CreateDialog();
    RaterCameraDefault();
    co_yield eng::Seconds{kRaterStartSeconds};

    co_yield RaterCameraMoveIn(judge);
    // Played here because showing a given text is silent; showing a verdict plays this sound
    // itself.
    kit::QuibAudio::PlaySound(ContestRaterDialogItem::kPopupSound);
    if (m_Dialog) m_Dialog->ShowDialog(judge, info);
    // Started rather than awaited, unlike in PlayRater, so the gesture runs while the bubble is up
    // and does not delay its timeout.
    if (m_NPCControl) StartRoutine(m_NPCControl->PlayResult(judge, true));
    co_yield eng::Seconds{kSayStartSeconds};

    co_yield WaitForBubble(kSayBubbleSeconds);
    if (m_Dialog) m_Dialog->HideDialog(judge);
    co_yield eng::Seconds{ContestRaterDialogItem::kScaleSeconds};
    // Destroyed only after the shrink has had its time, or the bubble would vanish in
    // mid-animation.
    DestroyDialog();
}

}  // namespace game

/*
 * Plays the judges' animations, with the waits kept in routines. PlayPose starts loops that run
 * until PlayStandby stops all routines of this object or their judge is gone; it stops nothing
 * itself, so PlayStandby belongs between two calls. PlayResult and PlayMiss are routines for the
 * caller to run, and they end when the show may go on.
 */
#include "game/contest/stage/ContestNPCControl.h"

#include "engine/Random.h"
#include "foundation/extensions/AnimatorExtensions.h"
#include "game/contest/stage/CameraPose.h"
#include "kit/audio/QuibAudio.h"

namespace game {

void ContestNPCControl::OnStarted() {
    GameView::OnStarted();
    PlayStandby();
}

eng::Animator* ContestNPCControl::Judge(int index) const {
    if (index < 0 || index >= static_cast<int>(m_JudgeArray.size())) return nullptr;
    return m_JudgeArray[index].Get();
}

void ContestNPCControl::PlayStandby() {
    StopAllRoutines();
    for (const auto& judge : m_JudgeArray)
        if (judge) judge->Play("standby");
}

void ContestNPCControl::PlayPose() {
    for (int i = 0; i < static_cast<int>(m_JudgeArray.size()); ++i) StartRoutine(PoseLoop(i));
}

eng::Routine ContestNPCControl::PoseLoop(int index) {
    while (true) {
        // Looked up again on each pass, since the judge can disappear during the waits; a missing
        // judge ends this loop and leaves the others running.
        eng::Animator* judge = Judge(index);
        if (!judge) co_return;
        judge->Play("standby");
        // Each loop draws its own wait between 4 and 8 seconds, so the judges do not pose in step.
        co_yield eng::Seconds{eng::Random::Range(kPoseMinSeconds, kPoseMaxSeconds)};
        co_yield foundation::AnimatorExtensions::WaitForPlay(Judge(index), "pose", 0);
    }
}

eng::Routine ContestNPCControl::PlayResult(int index, bool yesEnable) {
    eng::Animator* judge = Judge(index);
    if (!judge) co_return;
    const std::string clip = yesEnable ? "yes" : "no";
    const float length = foundation::AnimatorExtensions::GetClipLength(judge, clip, 0);
    judge->Play(clip, 0, 0);
    // A clip of 2 s lets the caller go on after 1 s, while the animation plays on to its end.
    co_yield eng::Seconds{length * 0.5f};
}

eng::Routine ContestNPCControl::PlayMiss() {
    // Gives 1 or 2, as the upper bound is left out. The number is also the index of the judge who
    // reacts, while the camera poses count from 0, so variant 2 takes pose 1 and judge 2.
    const int variant = eng::Random::Range(1, 3);
    const std::size_t pose = static_cast<std::size_t>(variant - 1);
    if (m_MainCamera && pose < m_CameraMissTrans.size() && m_CameraMissTrans[pose])
        CameraPose::Place(*m_MainCamera->Owner(), *m_CameraMissTrans[pose]);
    if (variant == 1) {
        kit::QuibAudio::PlaySound("contest/judge_reaction_01");
        if (eng::Animator* judge = Judge(0)) judge->Play("reaction");
    } else {
        kit::QuibAudio::PlaySound("contest/judge_reaction_female_02");
    }
    eng::Animator* judge = Judge(variant);
    const float length = foundation::AnimatorExtensions::GetClipLength(judge, "reaction", 0);
    if (judge) judge->Play("reaction");
    // Waits for the whole reaction and then half a second more: a clip of 1.5 s gives 2 s.
    co_yield eng::Seconds{length + kMissAfterSeconds};
}

}  // namespace game

/*
 * Plays one guided move and reacts to its key frames. At start Init loads the prop, camera, prompt
 * and role, AddClipEvent hooks the callbacks into the role's animation, and Play sets the move
 * going. From there callbacks drive it: a key frame reaches PlayAnimationEvent, which slows time
 * and requests a prompt, OnDrawSuccess restores the speed, and OnAnimationFinish moves m_Index on
 * until PlayAnimation finds no step left and calls Complete. m_Index counts moves and m_TipIndex
 * counts prompts, independently of each other. Complete hands over to IntroControl through the
 * contest step signal.
 */
#include "game/intro/IntroDanceControl.h"

#include <string>

#include "engine/Console.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/anim/AnimClip.h"
#include "game/contest/dance/DanceControl.h"
#include "game/contest/dance/DrawSignals.h"
#include "game/contest/dance/DrawTip.h"
#include "game/contest/moves/ContestStepConfigData.h"
#include "game/contest/show/ContestSignals.h"
#include "game/contest/show/ContestStepDict.h"
#include "game/contest/stage/ContestPausePopup.h"
#include "game/core/ContestTypeExtension.h"
#include "kit/audio/QuibAudio.h"
#include "kit/resources/QuibLoad.h"
#include "kit/role/QuibRoleShadow.h"
#include "kit/ui/QuibUINormalButton.h"
#include "platform/shape/PointCloudRecognizer.h"
#include "platform/tween/Tweener.h"

namespace game {

void IntroDanceControl::OnStarted() {
    GameView::OnStarted();
    // The order matters: AddClipEvent needs the role and contest type set by Init, and Play needs
    // the step list that AddClipEvent fills.
    Init();
    AddClipEvent();
    Play();
}

void IntroDanceControl::AddListeners() {
    GameView::AddListeners();
    DrawSignals::DrawSuccess().AddListener(this, &IntroDanceControl::OnDrawSuccess);
    DrawSignals::DrawMiss().AddListener(this, &IntroDanceControl::OnMiss);
    if (buttonClickSignal) buttonClickSignal->AddListener(this, &IntroDanceControl::OnButtonClick);
}

void IntroDanceControl::RemoveListeners() {
    DrawSignals::DrawSuccess().RemoveListeners(this);
    DrawSignals::DrawMiss().RemoveListeners(this);
    if (buttonClickSignal) buttonClickSignal->RemoveListeners(this);
    GameView::RemoveListeners();
}

void IntroDanceControl::OnDestroyed() {
    // Clear resets m_Role, so after Complete this test fails and the clean-up is not repeated.
    if (m_Role) Clear();
    GameView::OnDestroyed();
}

void IntroDanceControl::Init() {
    m_Index = 0;
    m_TipIndex = 0;
    // Gesture ids in key-frame order: the first key frame asks for 4, the second for 7.
    m_TipList = {4, 7};
    // Set before the loading below, which takes the prop, camera and animator names from it.
    m_ContestType = ContestType::Trapze;
    LoadProp();
    InitRole();
}

void IntroDanceControl::LoadProp() {
    using Stay = kit::QuibLoad::TransStayOption;
    m_PropAnimator = kit::QuibLoad::Instantiate<eng::Animator>(
        ContestTypeExtension::GetPropName(m_ContestType), m_DanceRoot.Get(), Stay::Non);
    m_CameraFollow = kit::QuibLoad::Instantiate<CameraFollow>(
        ContestTypeExtension::GetCameraName(m_ContestType), m_DanceRoot.Get(), Stay::Non);
    if (m_CameraFollow) m_CameraFollow->SetCamera(m_MainCamera.Get());
    m_UIRoot = kit::QuibLoad::Instantiate(UI_PATH, m_UIParent.Get(), Stay::Local);
    DrawTip* tip = m_UIRoot ? m_UIRoot->GetComponentInChildren<DrawTip>(true) : nullptr;
    if (!tip) {
        eng::Console::LogError(std::string("IntroDanceControl->LoadProp: [") + UI_PATH +
                               "] has no prompt, the move plays without one");
        return;
    }
    tip->SetGesturesTip(m_GesturesTip.Get());
    tip->SetUICamera(m_UICamera.Get());
    const eng::Ref<IntroDanceControl> self = this;
    tip->OnGuideAction = [self] {
        if (self) self->PlayGuide();
    };
}

kit::QBCharacterAnimation* IntroDanceControl::RoleAnimation() const {
    return m_Role ? m_Role->Animation() : nullptr;
}

void IntroDanceControl::InitRole() {
    // Without her the cinematic reports the missing role; the routine just completes.
    m_Role = m_RoleControl ? m_RoleControl->CurRole() : nullptr;
    if (!m_Role) return;
    eng::SceneObject* gymnast = m_Role->Owner();
    gymnast->SetActive(true);
    // Only her place: the rig turned with the root looks at her from the side she faces.
    if (m_DanceRoot) gymnast->GetTransform().SetPosition(m_DanceRoot->GetTransform().Position());
    // Hidden for the length of the move; Clear shows it again.
    if (role::QuibRoleShadow* shadow = m_Role->Shadow()) shadow->Owner()->SetActive(false);
    if (kit::QBCharacterAnimation* animation = RoleAnimation()) {
        animation->SetAnimatorController(ContestTypeExtension::GetRoleAnimatorName(m_ContestType));
        animation->SetCrossEnable(false);
    }
}

void IntroDanceControl::AddClipEvent() {
    const ContestStepConfigData moves;
    // The step is copied into the list, so it outlives the local table. With one entry the routine
    // is a single move; with no data the list stays empty and PlayAnimation completes straight
    // away.
    if (const ContestStepData* first = moves.GetStepData(m_ContestType, 1))
        m_StepDataList = {*first};
    kit::QBCharacterAnimation* animation = RoleAnimation();
    eng::Animator* animator = animation ? animation->Animator() : nullptr;
    if (!animator) return;
    // Added to the animator's object, which belongs to the gymnast and outlives this routine, so
    // Clear has to remove it again.
    m_DrawEvent = animator->Owner()->AddComponent<DrawAnimationEvent>();
    const eng::Ref<IntroDanceControl> self = this;
    m_DrawEvent->OnPlayEvent = [self] {
        if (self) self->PlayAnimationEvent();
    };
    if (animator->Controller())
        ContestStepDict(m_StepDataList).AddClipEnvent(animator->Controller()->Clips());
    animation->m_OnFinishAnimation = [self](const kit::QBCharacterAnimation::Request& request) {
        if (self) self->OnAnimationFinish(request);
    };
}

void IntroDanceControl::Play() {
    if (!m_Role) {
        Complete();
        return;
    }
    if (m_CameraFollow && !m_StepDataList.empty()) {
        m_CameraFollow->Init();
        m_CameraFollow->Sample(0, m_StepDataList.front().GetAnimationName(), true);
    }
    DrawSignals::DrawEnable().Dispatch(true);
    PlayAnimation();
}

void IntroDanceControl::PlayAnimation() {
    // With one step, index 0 plays, and index 1, reached when the move finishes, ends the routine.
    if (m_Index >= static_cast<int>(m_StepDataList.size())) {
        Complete();
        return;
    }
    const std::string name = m_StepDataList[static_cast<size_t>(m_Index)].GetAnimationName();
    kit::QBCharacterAnimation* animation = RoleAnimation();
    if (animation) animation->Play(name);
    eng::Console::LogError("index = " + std::to_string(m_Index) + ", ani = " + name);
    const std::shared_ptr<eng::AnimClip> clip =
        animation ? animation->GetAnimationClip(name) : nullptr;
    if (clip && clip->Events().empty())
        eng::Console::LogError(name + " no event!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!");
    // Reset before the new start, as a replay after a miss finds the prop still in its losing
    // state.
    StopProp();
    if (m_PropAnimator) m_PropAnimator->Play(name, 0, 0);
    if (m_CameraFollow) m_CameraFollow->Play(name, 0);
}

void IntroDanceControl::StopProp() {
    if (m_PropAnimator) m_PropAnimator->Play(DanceControl::kEmptyState);
    if (m_CameraFollow) m_CameraFollow->Stop();
}

void IntroDanceControl::PlayAnimationEvent() {
    // Tested before time is slowed: without a prompt, no success would follow to set the speed
    // back to 1.
    if (m_TipIndex >= static_cast<int>(m_TipList.size())) {
        // A replay after a miss meets a key frame again; intro prompts report no misses, so this
        // is a move with more key frames than prompts.
        eng::Console::LogWarning("IntroDanceControl->PlayAnimationEvent: key frame " +
                                 std::to_string(m_TipIndex + 1) + " has no prompt left, ignored");
        return;
    }
    eng::Time::SetTimeScale(DanceControl::kPromptTimeScale);
    const int id = m_TipList[static_cast<size_t>(m_TipIndex)];
    DrawSignals::PlayDrawSingal().Dispatch(id);
    // Raised after the id has been read: the first key frame takes entry 0, id 4, and leaves 1;
    // the second takes entry 1, id 7, and leaves 2. A PlayGuide call that comes afterwards passes
    // this raised count, so it sees 1 for the first prompt.
    ++m_TipIndex;
    auto* recognizer = m_GesturesTip
                           ? m_GesturesTip->Owner()->GetComponent<shape::PointCloudRecognizer>()
                           : nullptr;
    if (recognizer) m_ConfigData.LoadTemplates(*recognizer, id);
}

void IntroDanceControl::PlayGuide() {
    if (m_Guide) m_Guide->Play(m_TipIndex);
}

void IntroDanceControl::OnDrawSuccess(eng::Vector3, bool) {
    eng::Time::SetTimeScale(1);
    if (m_Guide) m_Guide->StopGuide();
    // m_TipList holds two prompts, so the second success is the last one expected. Comparing with
    // exactly 2 schedules the sound once, even if further successes were reported.
    if (++m_SuccessCount != 2) return;
    tween::Tweener::Current().DelayedCall(*Owner(), kMessageSoundDelay,
                                          [] { kit::QuibAudio::PlaySound(MESSAGE_SOUND); });
}

void IntroDanceControl::OnMiss() { StartRoutine(PlayMiss()); }

eng::Routine IntroDanceControl::PlayMiss() {
    eng::Time::SetTimeScale(1);
    co_yield eng::Seconds{DanceControl::kMissPauseSeconds};
    const std::string lose = ContestTypeExtension::GetLoseName(
        m_ContestType, eng::Random::Range(1, DanceControl::kLoseVariants + 1));
    if (m_PropAnimator) m_PropAnimator->CrossFade(lose, 0, 0);
    if (m_CameraFollow) m_CameraFollow->Play(lose, 0);
    if (kit::QBCharacterAnimation* animation = RoleAnimation()) co_yield animation->StartPlay(lose);
    if (m_CameraFollow) m_CameraFollow->Stop();
    // m_Index has not moved, so the same move is played again. m_TipIndex keeps its count, so
    // prompts already shown are not offered a second time.
    PlayAnimation();
}

void IntroDanceControl::OnAnimationFinish(const kit::QBCharacterAnimation::Request& animationData) {
    // The conditional mixes an existing string with a temporary, so it yields a copy whose life
    // the reference extends. A null request gives an empty name, which passes both tests below and
    // counts as a finished move.
    const std::string& name = animationData ? animationData->AnimName : std::string();
    // Losing and standby animations end here without moving the index; otherwise a miss would skip
    // the move it is meant to repeat.
    if (name.find("lose") != std::string::npos || name.find("standby") != std::string::npos) return;
    ++m_Index;
    PlayAnimation();
}

void IntroDanceControl::OnButtonClick(kit::QuibUINormalButton* button) {
    if (button && button->ButtonKey() == DanceControl::kPauseKey) (void)ContestPausePopup::Create();
}

void IntroDanceControl::Complete() {
    // Clear must come before the dispatch. IntroControl answers the step by activating the same
    // current role and giving her another animator controller; clearing afterwards would release
    // and hide her while the cinematic needs her.
    Clear();
    if (m_UIRoot) eng::SceneObject::Destroy(m_UIRoot.Get());
    eng::Console::LogError("complete");
    ContestSignals::ContestStepSingal().Dispatch(ContestSceneStep::Dance);
}

void IntroDanceControl::Clear() {
    if (m_Role) {
        if (kit::QBCharacterAnimation* animation = RoleAnimation())
            DanceControl::ReleaseRole(*animation);
        m_Role->Owner()->SetActive(false);
        if (role::QuibRoleShadow* shadow = m_Role->Shadow()) shadow->Owner()->SetActive(true);
        m_Role.Reset();
    }
    // These two were loaded as components, so their owning objects are destroyed. m_DrawEvent is
    // removed as a component alone, since its owner is the gymnast's animator object, which the
    // cinematic goes on using.
    if (m_PropAnimator) eng::SceneObject::Destroy(m_PropAnimator->Owner());
    if (m_CameraFollow) eng::SceneObject::Destroy(m_CameraFollow->Owner());
    if (m_DrawEvent) eng::SceneObject::Destroy(m_DrawEvent.Get());
    Owner()->SetActive(false);
    DrawSignals::DrawEnable().Dispatch(false);
}

}  // namespace game

/*
 * Runs the dance part of a contest: it plays the steps of the contest data one after another on
 * the role, the prop and the camera rig, and opens drawing prompts from clip events. Init has to
 * come first, since it loads the objects and gives the role its animator controller; AddClipEvent
 * then hooks up the callbacks that open prompts and advance the show, and Play starts it. m_Index
 * names the current step, the draw signals report hits and misses, and Complete cleans up and
 * announces the end. The global time scale is shared by prompts, misses, focus changes and popups.
 */
#include "game/contest/dance/DanceControl.h"

#include "engine/Console.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/anim/AnimClip.h"
#include "game/contest/dance/DrawSignals.h"
#include "game/contest/show/ContestSignals.h"
#include "game/contest/stage/ContestEffect.h"
#include "game/contest/stage/ContestPausePopup.h"
#include "game/core/ContestTypeExtension.h"
#include "game/core/GameAudioID.h"
#include "game/core/GameTramsformLayerExtensions.h"
#include "game/core/rules/GLDContestUnit.h"
#include "game/core/rules/GLDFTUEUnit.h"
#include "kit/audio/QuibAudio.h"
#include "kit/base/QuibAnimationExtensions.h"
#include "kit/core/QuibMainHolder.h"
#include "kit/resources/QuibLoad.h"
#include "kit/tools/QBAnimationData.h"
#include "platform/shape/PointCloudRecognizer.h"

namespace game {

namespace {

// Builds a play-once request that starts at a fraction of the clip, 0 being its beginning. Playing
// once matters because the show moves on when a clip finishes.
std::shared_ptr<kit::QBAnimationData> Request(const std::string& name, float normalizedTime) {
    return std::make_shared<kit::QBAnimationData>(name, std::string(), eng::WrapMode::Once,
                                                  normalizedTime, std::string());
}

void DestroyObject(eng::Component* component) {
    if (component) eng::SceneObject::Destroy(component->Owner());
}

}  // namespace

void DanceControl::OnStarted() {
    GameView::OnStarted();
    // OnAppFocus ignores focus changes until this is set.
    m_IsStarted = true;
}

void DanceControl::OnDestroyed() {
    // Does nothing if Complete has already cleared the dance; otherwise this is where the role is
    // released and the time scale restored.
    GameView::OnDestroyed();
    Clear();
}

void DanceControl::AddListeners() {
    GameView::AddListeners();
    DrawSignals::DrawSuccess().AddListener(this, &DanceControl::OnDrawSuccess);
    DrawSignals::DrawMiss().AddListener(this, &DanceControl::OnMiss);
    // The two member signals are optional, so both are tested here and again on removal; the draw
    // signals are shared ones and are always there.
    if (buttonClickSignal) buttonClickSignal->AddListener(this, &DanceControl::OnButtonClick);
    if (PopupClosedSignal) PopupClosedSignal->AddListener(this, &DanceControl::OnPopupClose);
}

void DanceControl::RemoveListeners() {
    DrawSignals::DrawSuccess().RemoveListeners(this);
    DrawSignals::DrawMiss().RemoveListeners(this);
    if (buttonClickSignal) buttonClickSignal->RemoveListeners(this);
    if (PopupClosedSignal) PopupClosedSignal->RemoveListeners(this);
    GameView::RemoveListeners();
}

void DanceControl::Init() {
    m_Index = 0;
    m_SuccessCount = 0;
    refusedGestureWarned_ = false;
    // Has to precede LoadProp and InitRole, which derive the names of the prop, the camera rig and
    // the animator controller from the contest type. Without contest data the type keeps its
    // present value.
    if (m_ContestData) m_ContestType = m_ContestData->contestType;
    LoadProp();
    InitRole();
}

void DanceControl::LoadProp() {
    const std::string propName = ContestTypeExtension::GetPropName(m_ContestType);
    eng::SceneObject* prop =
        kit::QuibLoad::Instantiate(propName, nullptr, kit::QuibLoad::TransStayOption::Non);
    // On the prop's root, so that removing the animator's object removes the prop.
    m_PropAnimator = prop ? prop->GetComponent<eng::Animator>() : nullptr;
    if (!m_PropAnimator) eng::Console::LogError("DanceControl->LoadProp: no prop " + propName);
    MakeCamera();
    // The guide version of the UI is chosen until the contest step of the tutorial is completed,
    // and also when there is no m_GLDConrol to ask.
    const bool guided =
        !m_GLDConrol || !m_GLDConrol->FTUEUnit().IsStepCompleted(GLDFTUEStepId::Contest);
    m_UIRoot = kit::QuibLoad::Instantiate(guided ? kUIDanceGuide : kUIDance, m_UIParent.Get(),
                                          kit::QuibLoad::TransStayOption::Local);
    if (m_UIRoot) {
        m_ProcessControl = m_UIRoot->GetComponentInChildren<ContestProcessControl>(true);
        m_ReadyControl = m_UIRoot->GetComponentInChildren<ContestReadyControl>(true);
        m_DrawTip = m_UIRoot->GetComponentInChildren<DrawTip>(true);
    }
    if (m_DrawTip) m_DrawTip->SetGesturesTip(m_GesturesTip.Get());
    m_ConfigData = DrawConfigData();
}

void DanceControl::MakeCamera() {
    const std::string rigName = ContestTypeExtension::GetCameraName(m_ContestType);
    m_CameraFollow = kit::QuibLoad::Instantiate<CameraFollow>(rigName, nullptr,
                                                              kit::QuibLoad::TransStayOption::Non);
    if (!m_CameraFollow) eng::Console::LogError("DanceControl: no camera rig " + rigName);
}

void DanceControl::InitRole() {
    // The role is borrowed from the role control and not created here, which is why Clear releases
    // and deactivates it instead of destroying it.
    role = m_RoleControl ? m_RoleControl->CurRole() : nullptr;
    if (!role) {
        eng::Console::LogError("DanceControl->InitRole: there is no current role to dance");
        return;
    }
    role->Owner()->SetActive(true);
    role->Owner()->GetTransform().SetPosition(eng::Vector3::Zero());
    if (kit::QBCharacterAnimation* animation = RoleAnimation()) {
        animation->SetAnimatorController(ContestTypeExtension::GetRoleAnimatorName(m_ContestType));
        // Each move starts exactly at its requested point.
        animation->SetCrossEnable(false);
    }
}

void DanceControl::SetShotCamera(eng::Camera* camera) {
    if (m_CameraFollow) m_CameraFollow->SetCamera(camera);
}

void DanceControl::SetStateScreenShot() {
    if (!m_ContestData || m_ContestData->stepDataList.empty()) return;
    // The code counts on the integer range leaving out its upper bound, so that a list of 3 steps
    // gives an index from 0 to 2.
    const int index = eng::Random::Range(0, static_cast<int>(m_ContestData->stepDataList.size()));
    const float time = eng::Random::Range(kShotMinTime, kShotMaxTime);
    const std::string name =
        m_ContestData->stepDataList[static_cast<size_t>(index)].GetAnimationName();
    // Camera rig, role and prop are sampled with the same clip name and time, so the picture shows
    // one matching moment of the dance.
    if (m_CameraFollow) {
        m_CameraFollow->Init();
        m_CameraFollow->Sample(time, name, true);
    }
    if (eng::Animator* animator = RoleAnimator())
        kit::QuibAnimationExtensions::Sample(*animator, time, name, true);
    if (m_PropAnimator) kit::QuibAnimationExtensions::Sample(*m_PropAnimator, time, name, true);
    SetShowLayer(GameLayerID::Snapshot);
}

// Undoes SetStateScreenShot: the posed camera rig is replaced by a new, stopped one, the role and
// prop return to the default layer, and both go back to the standby animation of this contest
// type.
void DanceControl::ShotClear() {
    DestroyObject(m_CameraFollow.Get());
    MakeCamera();
    SetShowLayer(GameLayerID::Default);
    if (m_CameraFollow) m_CameraFollow->Stop();
    const std::string standby =
        std::string(ContestTypeExtension::GetName(m_ContestType)) + "_standby";
    if (kit::QBCharacterAnimation* animation = RoleAnimation()) animation->Play(standby);
    if (m_PropAnimator) m_PropAnimator->Play(standby, 0, 0);
}

void DanceControl::SetShowLayer(GameLayerID layer) {
    if (m_PropAnimator)
        GameTramsformLayerExtensions::SetSelfAndChildLayer(m_PropAnimator->Owner()->GetTransform(),
                                                           layer);
    if (role)
        GameTramsformLayerExtensions::SetSelfAndChildLayer(role->Owner()->GetTransform(), layer);
}

void DanceControl::AddClipEvent() {
    kit::QBCharacterAnimation* animation = RoleAnimation();
    eng::Animator* animator = RoleAnimator();
    if (!animation || !animator) return;
    m_DrawEvent = animator->Owner()->AddComponent<DrawAnimationEvent>();
    // The callbacks can outlive this control, so they capture a Ref, which tests false once the
    // control is gone, and not a bare this.
    const eng::Ref<DanceControl> self = this;
    m_DrawEvent->OnPlayEvent = [self] {
        if (self) self->PlayAnimationEvent();
    };
    // Puts the contest's prompt events on the controller's clips, so the role must already have
    // its controller from InitRole. ReleaseRole empties the clips' events again.
    if (m_ContestData && animator->Controller())
        m_ContestData->GetStepDict().AddClipEnvent(animator->Controller()->Clips());
    animation->m_OnFinishAnimation = [self](const kit::QBCharacterAnimation::Request& request) {
        if (self) self->OnAnimationFinish(request);
    };
}

void DanceControl::Play() {
    if (m_NPCControl) m_NPCControl->PlayStandby();
    StartRoutine(ReadyPlay());
}

eng::Routine DanceControl::ReadyPlay() {
    // Waits for the ready display to finish, so drawing is enabled and the first step starts only
    // afterwards.
    if (m_ReadyControl) co_yield m_ReadyControl->Play();
    DrawSignals::DrawEnable().Dispatch(true);
    PlayAnimation(0);
}

// Null means there is no step to play, which PlayAnimation takes as the end of the show. With 3
// steps the indices 0 to 2 are valid, and finishing the last one makes m_Index 3. Missing or empty
// contest data ends the show at once.
const ContestStepData* DanceControl::CurrentStep() const {
    if (!m_ContestData || m_Index < 0 ||
        m_Index >= static_cast<int>(m_ContestData->stepDataList.size()))
        return nullptr;
    return &m_ContestData->stepDataList[static_cast<size_t>(m_Index)];
}

// Starts the current step on role, prop, camera and progress display, all at the same normalized
// time so that they stay in step. OnAnimationFinish passes 0 for a new step; PlayMiss passes the
// point where the interrupted step is to resume.
void DanceControl::PlayAnimation(float normalizedTime) {
    const ContestStepData* step = CurrentStep();
    if (!step) {
        Complete();
        return;
    }
    const std::string name = step->GetAnimationName();
    kit::QBCharacterAnimation* animation = RoleAnimation();
    if (animation) animation->Play(Request(name, normalizedTime));
    eng::Console::Log([&] { return "index = " + std::to_string(m_Index) + ", ani = " + name; });
    if (animation) {
        // A clip without events is only reported: the move still plays, but has no event to open a
        // prompt.
        const auto clip = animation->GetAnimationClip(name);
        if (clip && clip->Events().empty())
            eng::Console::LogError(clip->Name() +
                                   " no event!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!");
    }
    // Clears the previous move from prop and camera before the new one is started on them.
    StopProp();
    if (m_PropAnimator) m_PropAnimator->Play(name, 0, normalizedTime);
    if (m_CameraFollow) m_CameraFollow->Play(name, normalizedTime);
    if (m_ProcessControl && animation)
        m_ProcessControl->Play(m_Index, animation->GetAnimatinClipLength(*Request(name, 0)),
                               normalizedTime);
}

void DanceControl::OnAnimationFinish(const kit::QBCharacterAnimation::Request& request) {
    if (!request) return;
    const std::string& name = request->AnimName;
    // The lose and standby clips report their end through the same callback but are not steps.
    // Counting them would skip a move after a miss, where PlayMiss itself restarts the interrupted
    // step.
    if (name.find("lose") != std::string::npos || name.find("standby") != std::string::npos) return;
    ++m_Index;
    PlayAnimation(0);
}

void DanceControl::StopProp() {
    if (m_PropAnimator) m_PropAnimator->Play(kEmptyState, 0, 0);
    if (m_CameraFollow) m_CameraFollow->Stop();
}

void DanceControl::Complete() {
    // Cleared before the signal goes out, so its listeners find the role released and the time
    // scale back at 1.
    Clear();
    if (m_UIRoot) eng::SceneObject::Destroy(m_UIRoot.Get());
    eng::Console::Log("complete");
    ContestSignals::ContestStepSingal().Dispatch(ContestSceneStep::Dance);
}

int32_t DanceControl::GetGesturesIndex() {
    // The pool is made on the first prompt and Init does not reset it, so the list of possible
    // gestures is read once. The random stream has to be created before the pool, which is given a
    // reference to it.
    if (!m_RandomPool) {
        if (m_GLDConrol) m_EnableGestures = m_GLDConrol->ContestUnit().GetPossibleGestures();
        promptRandom_.emplace(eng::Random::Stream(kPromptStream));
        m_RandomPool.emplace(static_cast<int>(m_EnableGestures.size()), *promptRandom_);
    }
    const int position = m_RandomPool->RandomId();
    // A position outside the list, as with an empty one, yields id 0, which PlayAnimationEvent
    // checks like any other id.
    if (position < 0 || position >= static_cast<int>(m_EnableGestures.size())) return 0;
    return m_EnableGestures[static_cast<size_t>(position)];
}

void DanceControl::PlayAnimationEvent() {
    const int32_t id = GetGesturesIndex();
    std::string why;
    // Checked before time is slowed: a refused gesture shows no prompt, so no success or miss
    // would follow to bring the speed back.
    const auto shapes = m_ConfigData.GestureShapes(id, why);
    if (!shapes) {
        // The level's list should hold only prompts; the move then dances on at full speed.
        if (!refusedGestureWarned_)
            eng::Console::LogWarning([&] {
                return "DanceControl->PlayAnimationEvent: gesture id " + std::to_string(id) +
                       " opens no prompt (" + why + "), the show dances on without it";
            });
        refusedGestureWarned_ = true;
        return;
    }
    eng::Time::SetTimeScale(kPromptTimeScale);
    DrawSignals::PlayDrawSingal().Dispatch(id);
    // The recognizer is given the templates of this gesture only when the object has one; the
    // prompt is shown either way.
    if (auto* recognizer = Owner()->GetComponent<shape::PointCloudRecognizer>())
        m_ConfigData.LoadTemplates(*recognizer, id);
}

void DanceControl::OnDrawSuccess(eng::Vector3 /*position*/, bool complete) {
    // Signals can still arrive after Clear, or without a role; they must not change the time scale
    // or add effects then.
    if (!Dancing()) return;
    // A success that does not complete the prompt leaves time slowed but still counts towards the
    // next effect.
    if (complete) eng::Time::SetTimeScale(1);
    if (++m_SuccessCount < kSuccessesPerEffect) return;
    m_SuccessCount = 0;
    PlaySceneEffect();
}

void DanceControl::PlaySceneEffect() {
    const int number = eng::Random::Range(1, kEffectCount + 1);
    ContestEffect::Create(number, Owner(), role ? role->Owner() : nullptr);
    eng::Animator* animator = RoleAnimator();
    // Stores the step, the effect number and the role's place in the clip together, so the data
    // tells which effect appeared at which moment; without an animator the time is 0.
    if (m_ContestData)
        m_ContestData->AddEffectData(m_Index, number,
                                     animator ? animator->CurrentState(0).normalizedTime : 0);
}

void DanceControl::OnMiss() {
    if (!Dancing()) return;
    kit::QuibAudio::PlaySound(GameAudioID::gesture_miss);
    StartRoutine(PlayMiss());
}

// Interrupts the step for the lose animation and then resumes the same step, since m_Index is left
// alone. The success count starts over, so successes before a miss do not add to those after it.
eng::Routine DanceControl::PlayMiss() {
    // Has to come before the pause and the lose animation, because the prompt may have left the
    // game slowed.
    eng::Time::SetTimeScale(1);
    m_SuccessCount = 0;
    if (m_ProcessControl) m_ProcessControl->Stop();
    co_yield eng::Seconds{kMissPauseSeconds};
    eng::Animator* animator = RoleAnimator();
    // Read after the pause but before the lose clip starts; from then on the animator's state
    // would describe the lose clip and not the move.
    const float resumeAt = animator ? animator->CurrentState(0).normalizedTime : 0;
    kit::QuibAudio::PlaySound(GameAudioID::move_failed);
    const std::string lose =
        ContestTypeExtension::GetLoseName(m_ContestType, eng::Random::Range(1, kLoseVariants + 1));
    if (m_PropAnimator) m_PropAnimator->CrossFade(lose, 0, 0, 0);
    if (m_CameraFollow) m_CameraFollow->Play(lose, 0);
    // The routine waits for the role's lose animation and then for the NPC's reaction, where there
    // is one, before the dance goes on.
    if (kit::QBCharacterAnimation* animation = RoleAnimation())
        co_yield animation->StartPlay(Request(lose, 0));
    if (m_CameraFollow) m_CameraFollow->Stop();
    if (m_NPCControl) co_yield m_NPCControl->PlayMiss();
    PlayAnimation(resumeAt);
}

void DanceControl::OnButtonClick(kit::QuibUINormalButton* button) {
    if (button && button->ButtonKey() == kPauseKey) ContestPausePopup::Create();
}

// Losing focus freezes time. Regaining it does not start time again here: the pause popup is
// opened instead, and OnPopupClose sets the speed when that closes.
void DanceControl::OnAppFocus(bool focused) {
    if (!m_IsStarted) return;
    if (!focused) {
        eng::Time::SetTimeScale(0);
        return;
    }
    // An open popup puts time back itself when it closes.
    if (!kit::QuibMainHolder::isPopupShowing())
        kit::QuibMainHolder::ShowPopup<ContestPausePopup>(ContestPausePopup::kPopup,
                                                          kernel::IModalMaskType::NonMasked);
}

void DanceControl::OnPopupClose(const std::string& key) {
    if (key != ContestPausePopup::kPopup) return;
    // If a prompt was open when the game was paused, time returns to the prompt's slow speed; full
    // speed would leave the player less time to finish drawing.
    if (Owner()->ActiveInHierarchy() && m_DrawTip && m_DrawTip->InPlay()) {
        eng::Time::SetTimeScale(kPromptTimeScale);
        return;
    }
    eng::Console::Log("OnPopupClose");
    eng::Time::SetTimeScale(1);
}

// Ends the dance exactly once, whether Complete or OnDestroyed gets here first. The prop and the
// camera rig were created by this control and are destroyed, while the borrowed role is only
// released. From here on Dancing() is false, so late draw signals are ignored.
void DanceControl::Clear() {
    if (m_HaveCleared) return;
    m_HaveCleared = true;
    if (role) {
        // Must run before role is set to null, because RoleAnimation finds the animation through
        // it.
        if (kit::QBCharacterAnimation* animation = RoleAnimation()) ReleaseRole(*animation);
        role->Owner()->SetActive(false);
        role = nullptr;
    }
    DestroyObject(m_PropAnimator.Get());
    DestroyObject(m_CameraFollow.Get());
    if (m_DrawEvent) eng::SceneObject::Destroy(m_DrawEvent.Get());
    // A prompt or a pause may have left the game slowed down.
    eng::Time::SetTimeScale(1);
    Owner()->SetActive(false);
    DrawSignals::DrawEnable().Dispatch(false);
}

// Takes back what the dance attached to the role: the callbacks, the clip events and the animator
// controller. The events go first, as the clips are reached through the controller that is then
// removed.
void DanceControl::ReleaseRole(kit::QBCharacterAnimation& animation) {
    animation.m_OnPlayAnimation = nullptr;
    animation.m_OnFinishAnimation = nullptr;
    if (eng::Animator* animator = animation.Animator(); animator && animator->Controller())
        for (const auto& clip : animator->Controller()->Clips())
            if (clip) clip->SetEvents({});
    animation.CleanAnimatorController();
}

bool DanceControl::Dancing() const { return role && !m_HaveCleared; }

kit::QBCharacterAnimation* DanceControl::RoleAnimation() const {
    return role ? role->Animation() : nullptr;
}

// Null if the role, its animation or its animator is missing, so callers need a single test.
eng::Animator* DanceControl::RoleAnimator() const {
    kit::QBCharacterAnimation* animation = RoleAnimation();
    return animation ? animation->Animator() : nullptr;
}

}  // namespace game

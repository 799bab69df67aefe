/*
 * Replays a saved show from a private copy of its record. OnStarted checks the record, copies it,
 * loads the prop and camera rig, builds the gymnast and starts the first move; from then on a
 * finished clip calls PlayAnimation again through m_OnFinishAnimation, and m_Index tracks the next
 * move. Bad data, the end of the moves and the pause popup's action all meet in Complete, which
 * clears the scene once and hands the return to a routine on the main controller.
 */
#include "game/contest/replay/ContestReplayControl.h"

#include <utility>

#include "engine/Console.h"
#include "engine/Time.h"
#include "game/contest/dance/DanceControl.h"
#include "game/contest/replay/ReplaySceneSwitch.h"
#include "game/contest/stage/ContestEffect.h"
#include "game/core/ContestTypeExtension.h"
#include "game/core/GameAudioID.h"
#include "game/core/ShapingRoleData.h"
#include "kit/audio/QuibAudio.h"
#include "kit/core/QuibMainHolder.h"
#include "kit/core/QuibModuleContainer.h"
#include "kit/resources/QuibLoad.h"
#include "kit/role/QuibRoleDress.h"
#include "kit/role/QuibRoleShadow.h"
#include "kit/tools/QBCharacterAnimation.h"
#include "platform/tween/Tweener.h"

namespace game {

namespace {
constexpr const char* kWho = "ContestReplayControl";
constexpr const char* kPropEmptyState = "empty";
constexpr const char* kLoseName = "lose";

// The enum value comes from a saved record and may hold a number that names no type, so the range
// is tested on the integer: 0 to 2 pass, -1 and 3 do not.
bool IsContestType(ContestType type) {
    const auto value = static_cast<int32_t>(type);
    return value >= static_cast<int32_t>(ContestType::Flexibility) &&
           value <= static_cast<int32_t>(ContestType::Trapze);
}

const char* ShowMusic(ContestType type) {
    switch (type) {
        case ContestType::Flexibility:
            return GameAudioID::bgm_pirouel_show_music_3;
        case ContestType::Cyrwheel:
            return GameAudioID::bgm_pirouel_show_music_2;
        case ContestType::Trapze:
            return GameAudioID::bgm_pirouel_show_music_1;
    }
    return nullptr;
}
}  // namespace

ContestReplayControl* ContestReplayControl::Create() {
    return kit::QuibLoad::Instantiate<ContestReplayControl>(kTemplate, nullptr,
                                                            kit::QuibLoad::TransStayOption::Non);
}

void ContestReplayControl::OnStarted() {
    GameBackView::OnStarted();
    m_Index = 0;
    if (const std::string why = Unusable(); !why.empty()) {
        eng::Console::LogWarning(std::string(kWho) + "->OnStarted: " + why +
                                 ", nothing to replay; back to the map.");
        Complete();
        return;
    }
    // The copy must come before LoadProp, BuildRole and PlayMusic, which read m_ReplayData and
    // m_StepData rather than the role module.
    m_ReplayData = *m_RoleModule->CurReplayData;
    m_StepData = m_ReplayData.stepDataList;
    LoadProp();
    if (!BuildRole()) {
        eng::Console::LogError(std::string(kWho) +
                               "->OnStarted: the gymnast cannot be made; back to the map.");
        Complete();
        return;
    }
    PlayMusic();
    PlayAnimation();
    if (m_PausePopup) {
        // The popup keeps the action, so it holds a Ref and checks it in case this controller has
        // gone by the time the button is tapped.
        const eng::Ref<ContestReplayControl> self = this;
        m_PausePopup->SetResumeAction([self] {
            if (self) self->Complete();
        });
    }
}

// The order of the checks matters: the record is dereferenced only after its presence is known.
// CurReplayData is read directly because OnStarted has not copied it yet.
std::string ContestReplayControl::Unusable() const {
    if (!m_RoleModule || !m_RoleModule->CurReplayData) return "no saved show is chosen";
    const ContestReplayItemData& show = *m_RoleModule->CurReplayData;
    if (!IsContestType(show.type))
        return "the saved show's contest type [" + std::to_string(static_cast<int32_t>(show.type)) +
               "] is none of 0..2";
    if (show.stepDataList.empty()) return "the saved show has no moves";
    return {};
}

void ContestReplayControl::LoadProp() {
    const ContestType type = m_ReplayData.type;
    m_PropAnimator = kit::QuibLoad::Instantiate<eng::Animator>(
        ContestTypeExtension::GetPropName(type), Owner(), kit::QuibLoad::TransStayOption::Local);
    m_CameraFollow = kit::QuibLoad::Instantiate<CameraFollow>(
        ContestTypeExtension::GetCameraName(type), Owner(), kit::QuibLoad::TransStayOption::Local);
    if (!m_CameraFollow) return;
    m_CameraFollow->SetCamera(m_CameraReplay.Get());
    m_CameraFollow->Init();
    // The camera stands at the show's opening view from the first frame.
    m_CameraFollow->Sample(0, m_StepData.front().GetAnimationName(), true);
}

// Fails if the role cannot be made or has no animation; dress, nails, shape and make-up are put on
// before the animation is looked up. In the second case the gymnast is left in m_Role, and Clear
// deactivates her.
bool ContestReplayControl::BuildRole() {
    m_Role =
        m_RoleControl ? m_RoleControl->CreateTempRole(kRoleId, kRoleName, Owner(), false) : nullptr;
    if (!m_Role) return false;
    eng::SceneObject* character = m_Role->Owner();
    character->SetActive(true);
    character->GetTransform().SetPosition(Owner()->GetTransform().Position());
    // The rigs are laid out for the contest stage, which stands turned half round with the
    // gymnast facing its audience: she takes that half turn here, toward the rig's camera.
    character->GetTransform().SetLocalRotation(eng::Quaternion::Euler({0, 180, 0}));
    // Hidden as on the contest stage.
    if (role::QuibRoleShadow* shadow = m_Role->Shadow()) shadow->Owner()->SetActive(false);
    if (role::QuibRoleDress* dress = m_Role->Dress()) {
        for (const std::string& id : m_ReplayData.dressList) dress->AddDressItem(id, nullptr);
    }
    kit::QuibLoad::Instantiate(kNailRoot, character, kit::QuibLoad::TransStayOption::Non);
    ShapingRoleData().Load(m_Role.Get(), m_ReplayData.roleIndex);
    // The make-up is the styling activities'; core names only its interface.
    makeupControl_ = IMakeupRoleControl::Create();
    if (makeupControl_) {
        makeupControl_->SetRole(m_Role.Get(), m_ReplayData.makeupData);
        makeupControl_->Load();
    } else {
        eng::Console::LogWarning(std::string(kWho) + "->BuildRole: the make-up control [" +
                                 IMakeupRoleControl::kTypeName +
                                 "] is not available, the show's make-up is not applied");
    }
    kit::QBCharacterAnimation* animation = m_Role->Animation();
    if (!animation) return false;
    animation->SetAnimatorController(ContestTypeExtension::GetRoleAnimatorName(m_ReplayData.type));
    animation->SetCrossEnable(false);
    const eng::Ref<ContestReplayControl> self = this;
    // This callback drives the show: a finished clip starts the next move, unless its name
    // contains "lose". An empty request is ignored too.
    animation->m_OnFinishAnimation = [self](const kit::QBCharacterAnimation::Request& ended) {
        if (self && ended && ended->AnimName.find(kLoseName) == std::string::npos)
            self->PlayAnimation();
    };
    return true;
}

void ContestReplayControl::PlayMusic() {
    if (const char* music = ShowMusic(m_ReplayData.type))
        kit::QuibAudio::PlayOnTarget(Owner(), music, true);
}

// One call plays one move. With three playable moves m_Index goes 0, 1, 2 and is 3 when the last
// clip ends, so the call made then finds nothing left and completes the replay.
void ContestReplayControl::PlayAnimation() {
    kit::QBCharacterAnimation* animation = m_Role ? m_Role->Animation() : nullptr;
    if (!animation) return;
    // A saved move that has no clip (a damaged row, or a table changed since) would never end:
    // it is skipped, and the show goes on with the next one.
    const auto size = static_cast<int>(m_StepData.size());
    // Several bad moves in a row are passed within one call: if moves 1 and 2 have no clip,
    // m_Index goes from 1 to 3. Their effects are dropped with them, since effects are scheduled
    // only for the move that is played.
    while (m_Index < size &&
           !animation->HasClip(m_StepData[static_cast<std::size_t>(m_Index)].GetAnimationName())) {
        eng::Console::LogWarning(std::string(kWho) + "->PlayAnimation: the saved move [" +
                                 m_StepData[static_cast<std::size_t>(m_Index)].GetAnimationName() +
                                 "] has no clip, skipped.");
        ++m_Index;
    }
    if (m_Index >= size) {
        Complete();
        return;
    }
    const std::string name = m_StepData[static_cast<std::size_t>(m_Index)].GetAnimationName();
    animation->Play(name);
    // Prop and camera are reset before being started from the beginning, so that they run along
    // with the gymnast's clip.
    if (m_PropAnimator) m_PropAnimator->Play(kPropEmptyState);
    if (m_CameraFollow) m_CameraFollow->Stop();
    if (m_PropAnimator) m_PropAnimator->Play(name, 0, 0);
    if (m_CameraFollow) m_CameraFollow->Play(name, 0);
    m_ClipLength = animation->GetAnimatinClipLength(
        kit::QBAnimationData(name, std::string(), eng::WrapMode::Once));
    const eng::Ref<ContestReplayControl> self = this;
    for (const ContestEffectData& effect : m_ReplayData.effectDataList) {
        // aniIndex counts the saved moves from 0, skipped ones included. normalizedTime is a
        // fraction of the clip: 0.25 of a 2 s clip gives a delay of 0.5 s.
        if (effect.aniIndex != m_Index) continue;
        const int number = effect.effect_index;
        tween::Tweener::Current().DelayedCall(
            *Owner(), m_ClipLength * effect.normalizedTime, [self, number] {
                if (self && self->m_Role)
                    ContestEffect::Create(number, self->Owner(), self->m_Role->Owner());
            });
    }
    // Raised only after the effects are matched; any earlier, the next move's effects would be
    // scheduled on this clip.
    ++m_Index;
}

void ContestReplayControl::Complete() {
    // The end of the moves and the popup's action can both arrive here; the flag lets only the
    // first start a scene switch.
    if (completed_) return;
    completed_ = true;
    Clear();
    kit::QuibModuleContainer* controller = kit::QuibMainHolder::Controller();
    if (!controller) {
        eng::Console::LogError(std::string(kWho) +
                               "->Complete: there is no main controller to return to the map!");
        return;
    }
    controller->StartRoutine(ReturnToMap(Owner(), SceneReturnedFromReplaySignal));
}

void ContestReplayControl::Clear() {
    // Taken while the gymnast is still active: an inactive one has no animator to find.
    if (kit::QBCharacterAnimation* animation = m_Role ? m_Role->Animation() : nullptr)
        DanceControl::ReleaseRole(*animation);
    if (m_PausePopup) m_PausePopup->HideButton();
    // Deactivated, not destroyed: ReturnToMap still needs this object as the target whose music it
    // stops.
    Owner()->SetActive(false);
    if (m_Role) m_Role->Owner()->SetActive(false);
    if (m_PropAnimator) eng::SceneObject::Destroy(m_PropAnimator->Owner());
    if (m_CameraFollow) eng::SceneObject::Destroy(m_CameraFollow->Owner());
}

eng::Routine ContestReplayControl::ReturnToMap(
    eng::Ref<eng::SceneObject> soundSource,
    std::shared_ptr<MapSceneReturnedFromReplaySignal> returned) {
    // Touch stays off until the returned signal has gone out, so that taps do not interfere with
    // the switch.
    kit::QuibMainHolder::SetTouchEnable(false);
    // PlayMusic tied the show's music to this object, so it is stopped there before the background
    // music resumes.
    if (soundSource) kit::QuibAudio::StopOnTarget(soundSource.Get());
    kit::QuibAudio::PauseBgMusic(false);
    eng::Time::SetTimeScale(1);
    eng::Routine toMap = ReplaySceneSwitch::Switch(kScene, "Map");
    co_yield std::move(toMap);
    co_yield eng::EndOfFrame{};
    co_yield eng::EndOfFrame{};
    if (returned) returned->Dispatch();
    kit::QuibMainHolder::SetTouchEnable(true);
}

void ContestReplayControl::AddListeners() {
    GameBackView::AddListeners();
    buttonClickSignal->AddListener(this, &ContestReplayControl::OnButtonClick);
}

void ContestReplayControl::RemoveListeners() {
    // Taken off before the base's own, the reverse of the order in AddListeners.
    buttonClickSignal->RemoveListeners(this);
    GameBackView::RemoveListeners();
}

void ContestReplayControl::OnButtonClick(kit::QuibUINormalButton* button) {
    // The signal is not limited to the pause button, hence the key test. An open popup is left
    // alone, as ShowPopup would set its panel back to zero scale and open it again.
    if (button && button->ButtonKey() == kPauseKey && m_PausePopup &&
        !m_PausePopup->Owner()->ActiveSelf())
        m_PausePopup->ShowPopup();
}

void ContestReplayControl::OnBackButtonClick() {
    if (!m_PausePopup) return;
    // Whichever of the two hears the key first, it closes an open pause.
    if (m_PausePopup->Owner()->ActiveSelf()) {
        m_PausePopup->CloseBtnClick();
    } else {
        m_PausePopup->ShowPopup();
    }
}

}  // namespace game

/*
 * Sets up the figure on registration, then reacts to the state switches that its idle and pose
 * switcher reports. Outside an invitation a switch plays the style's sound and is passed on to the
 * prop; during one it counts down to the next gesture. The bubble and other views use the outline,
 * the trigger box and the show and hide calls.
 */
#include "game/core/map/MapEntranceNPC.h"

#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/gfx/SkinnedMeshRenderer.h"
#include "kit/audio/QuibAudio.h"
#include "kit/base/QuibWait.h"

namespace game {

namespace {

void InstallController(eng::Animator& animator,
                       const std::shared_ptr<eng::RuntimeController>& controller) {
    // Without a controller the animator keeps the one it has; the meshes below are set either way.
    if (controller) animator.SetController(controller);
    for (eng::SkinnedMeshRenderer* mesh :
         animator.Owner()->GetComponentsInChildren<eng::SkinnedMeshRenderer>(true))
        mesh->updateWhenOffscreen = true;
}

}  // namespace

void MapEntranceNPC::OnRegister() {
    GameView::OnRegister();
    InitAnimator();
    InitHighlight();
    InitAudioData();
}

void MapEntranceNPC::InitAnimator() {
    _animSwitcher = Owner()->GetComponent<AnimatorIdlePoseSwitcher>();
    // A figure without a switcher keeps its animators as they are and gets no state reports, so an
    // invitation plays its gesture once and does not repeat.
    if (!_animSwitcher) return;
    if (_mainAnimator) InstallController(*_mainAnimator, _mainAnimatorController);
    if (_propAnimator) InstallController(*_propAnimator, _propAnimatorController);
    // The callback is set before the switcher gets its animator, so that a switch reported from
    // that call on is heard. It holds this figure's pointer; the switcher sits on the same object.
    _animSwitcher->OnAnimStateSwitched = [this](int style, bool pose) {
        OnMainAnimStateSwitched(style, pose);
    };
    _animSwitcher->SetTargetAnimator(_mainAnimator.Get());
}

void MapEntranceNPC::InitHighlight() {
    if (_mainAnimator) _mainOutline = _mainAnimator->Owner()->GetComponent<eng::Outline>();
    if (_propAnimator) _propOutline = _propAnimator->Owner()->GetComponent<eng::Outline>();
    EnableHighlight(false);
}

void MapEntranceNPC::InitAudioData() {
    // The row is looked up by the name of the animator's object, so renaming that object silences
    // the figure. A null row means no sounds.
    _audioData = AudioConfigData && _mainAnimator
                     ? AudioConfigData->GetAudioData(_mainAnimator->Owner()->Name())
                     : nullptr;
}

void MapEntranceNPC::EnableIdlePose(bool enable) {
    if (_animSwitcher) _animSwitcher->SetIsPoseEnabled(enable);
}

void MapEntranceNPC::PlayInvitationPose() {
    // A second request during an invitation must not restart the gesture or its countdown.
    if (_isInvitationPlaying) return;
    _isInvitationPlaying = true;
    PlayNextInvitationPose();
}

void MapEntranceNPC::EnableHighlight(bool enable) {
    if (_mainOutline) _mainOutline->SetEnabled(enable);
    if (_propOutline) _propOutline->SetEnabled(enable);
}

void MapEntranceNPC::Show() { Owner()->SetActive(true); }

void MapEntranceNPC::Hide() { Owner()->SetActive(false); }

const std::vector<eng::Ref<eng::Collider>>& MapEntranceNPC::Triggers() {
    // The flag limits the search to one, even if it finds nothing; colliders added to the figure
    // later are not picked up.
    if (_triggers.empty() && !triggersFilled_) {
        triggersFilled_ = true;
        for (eng::Collider* collider : Owner()->GetComponentsInChildren<eng::Collider>())
            _triggers.emplace_back(collider);
    }
    return _triggers;
}

float MapEntranceNPC::Height() {
    const auto& triggers = Triggers();
    // The first trigger alone counts: if it is gone, the height is 0 even when others remain.
    if (triggers.empty() || !triggers.front()) return 0;
    return triggers.front()->GetBounds().Size().y;
}

eng::Vector3 MapEntranceNPC::CenterPos() {
    const auto& triggers = Triggers();
    if (triggers.empty() || !triggers.front()) return GetTransform().Position();
    return triggers.front()->GetBounds().center;
}

void MapEntranceNPC::OnMainAnimStateSwitched(int style, bool pose) {
    if (_isInvitationPlaying) {
        // With a count of 2, the first switch leaves 1 and the second reaches 0 and starts the
        // gesture again. A count of 0 or less acts like 1. The return keeps style sounds and prop
        // parameters out of the invitation.
        if (--_invitationIdleRemainingCount <= 0) PlayNextInvitationPose();
        return;
    }
    if (_audioData) PlaySound(_audioData->GetAudioName(style, pose));
    if (_propAnimator && _animSwitcher) {
        // The prop gets the switcher's own parameter names, so its controller must have the same
        // style and pose parameters as the figure's.
        _propAnimator->SetInteger(_animSwitcher->StyleParamName(), style);
        _propAnimator->SetBool(_animSwitcher->PoseParamName(), pose);
    }
}

void MapEntranceNPC::PlayNextInvitationPose() {
    _invitationIdleRemainingCount = _invitationIdleCount;
    // The countdown is refilled at once but the gesture waits a frame, so it is not started from
    // inside the switcher's callback.
    StartRoutine(kit::QuibWait::WaitForFrame(1, [this] { PlayInvitation(); }));
}

void MapEntranceNPC::PlayInvitation() {
    if (_mainAnimator) _mainAnimator->Play(INVITATION_STATE, 0, 0);
    if (_propAnimator) _propAnimator->Play(INVITATION_STATE, 0, 0);
    if (_audioData) PlaySound(_audioData->GetInvitationAudioName());
}

void MapEntranceNPC::PlaySound(const std::string& name) {
    if (!name.empty()) kit::QuibAudio::PlaySound(name);
}

}  // namespace game

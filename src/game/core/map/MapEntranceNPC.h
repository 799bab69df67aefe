#pragma once
// The figure of a map entrance: its animators (the figure and an optional prop that mirrors its
// states), the idle and pose switcher that keeps it moving, its trigger colliders, the outlines
// that highlight it, and its sounds. An invitation alternates the "invitation" gesture with idle
// states until it is stopped.
#include <memory>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/anim/Animator.h"
#include "engine/anim/RuntimeController.h"
#include "engine/gfx/Outline.h"
#include "engine/phys/Collider.h"
#include "game/core/common/AnimatorIdlePoseSwitcher.h"
#include "game/core/map/MapEntranceNPCAudioConfigData.h"
#include "presentation/views/GameView.h"

namespace game {

class MapEntranceNPC : public presentation::GameView {
public:
    static constexpr const char* INVITATION_STATE = "invitation";

    std::shared_ptr<MapEntranceNPCAudioConfigData> AudioConfigData;

    template <class V>
    void Fields(V& v) {
        v("_mainAnimator", _mainAnimator);
        v("_propAnimator", _propAnimator);
        v("_mainAnimatorController", _mainAnimatorController);
        v("_propAnimatorController", _propAnimatorController);
        v("_invitationIdleCount", _invitationIdleCount);
        v("_triggers", _triggers);
    }
    template <class I>
    void Inject(I& in) {
        GameView::Inject(in);
        in.Optional(AudioConfigData);
    }

    void EnableIdlePose(bool enable);
    void PlayInvitationPose();
    void StopInvitationPose() { _isInvitationPlaying = false; }
    bool IsInvitationPlaying() const { return _isInvitationPlaying; }
    void EnableHighlight(bool enable);
    void Show();
    void Hide();

    // The trigger colliders; every collider under the figure when none were set.
    const std::vector<eng::Ref<eng::Collider>>& Triggers();
    // These are owned by the world; null once gone.
    eng::Animator* MainAnimator() const { return _mainAnimator.Get(); }
    AnimatorIdlePoseSwitcher* AnimSwitcher() const { return _animSwitcher.Get(); }
    // The first trigger's world box: its height, and its centre (the figure's position without).
    float Height();
    eng::Vector3 CenterPos();

protected:
    void OnRegister() override;

private:
    void InitAnimator();
    void InitHighlight();
    void InitAudioData();
    void OnMainAnimStateSwitched(int style, bool pose);
    void PlayNextInvitationPose();
    void PlayInvitation();
    static void PlaySound(const std::string& name);

    eng::Ref<eng::Animator> _mainAnimator;
    eng::Ref<eng::Animator> _propAnimator;
    std::shared_ptr<eng::RuntimeController> _mainAnimatorController;
    std::shared_ptr<eng::RuntimeController> _propAnimatorController;
    eng::Ref<AnimatorIdlePoseSwitcher> _animSwitcher;
    bool _isInvitationPlaying = false;
    int _invitationIdleCount = 1;
    int _invitationIdleRemainingCount = 0;
    std::vector<eng::Ref<eng::Collider>> _triggers;
    bool triggersFilled_ = false;
    eng::Ref<eng::Outline> _mainOutline;
    eng::Ref<eng::Outline> _propOutline;
    // A row of AudioConfigData, which this figure keeps.
    const MapEntranceNPCAudioData* _audioData = nullptr;
};

}  // namespace game

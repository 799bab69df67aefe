#pragma once
// Seats the patient in the treatment chair for the visit, drives her animator with the clinic's
// controller (idle and pose styles through the switcher, treatment and win clips as its special
// clip) and gives her back as it found her.
#include <memory>

#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/anim/Animator.h"
#include "engine/anim/RuntimeController.h"
#include "game/core/common/AnimatorIdlePoseSwitcher.h"
#include "game/styling/clinic/ClinicConfigData.h"
#include "kit/role/QuibRoleEntity.h"
#include "presentation/views/GameView.h"

namespace game::clinic {

class ClinicRoleUnit : public presentation::GameView {
public:
    std::shared_ptr<ClinicConfigData> ConfigData;
    eng::Ref<eng::SceneObject> _roleParent;
    eng::Ref<role::QuibRoleEntity> Role;
    eng::Ref<eng::SceneObject> _roleOriginalParent;
    eng::Ref<AnimatorIdlePoseSwitcher> _animatorSwitcher;
    std::shared_ptr<eng::RuntimeController> _animatorController;
    eng::Ref<eng::Animator> _roleAnimator;
    std::shared_ptr<eng::RuntimeController> _originalAnimatorController;

    template <class V>
    void Fields(V& v) {
        v("_roleParent", _roleParent);
        v("_animatorSwitcher", _animatorSwitcher);
        v("_animatorController", _animatorController);
    }
    template <class I>
    void Inject(I& in) {
        GameView::Inject(in);
        in(ConfigData);
    }

    void OnStarted() override;
    void OnDestroyed() override;

    // The played clip's seconds; 0 when the treatment has no clip or it cannot be loaded.
    float PlayItemAnim(ClinicItemId itemId);
    void PlayWinAnim();
    // Idle: pose switching off and the idle clip; else pose switching on.
    void ResetAnim(bool idle);

private:
    void Init();
    void InitAnimator();
    void Clean();
    void CleanAnimator();
    float PlayClip(const AnimatorSpecialAnimData& record);
};

}  // namespace game::clinic

/*
 * Borrows the role for the clinic's lifetime: start moves it under the seat, activates it and
 * swaps its animator's controller, and destruction works back from the animator to the parent.
 * Role must be set before OnStarted, since Init returns without it. In between, treatment, win and
 * idle clips all pass through PlayClip to the switcher.
 */
#include "game/styling/clinic/ClinicRoleUnit.h"

#include "kit/resources/QuibLoad.h"
#include "kit/tools/QBCharacterAnimation.h"

namespace game::clinic {

void ClinicRoleUnit::OnStarted() {
    GameView::OnStarted();
    Init();
}

void ClinicRoleUnit::OnDestroyed() {
    Clean();
    GameView::OnDestroyed();
}

void ClinicRoleUnit::Init() {
    if (!Role) return;
    eng::Transform* parent = Role->GetTransform().Parent();
    _roleOriginalParent = parent ? parent->Owner() : nullptr;
    // Without a _roleParent the role sits directly under this unit's own object.
    kit::QuibLoad::SetParent(Role->Owner(), _roleParent ? _roleParent.Get() : Owner(),
                             kit::QuibLoad::TransStayOption::Non);
    Role->Owner()->SetActive(true);
    InitAnimator();
}

void ClinicRoleUnit::InitAnimator() {
    _roleAnimator = Role->Owner()->GetComponentInChildren<eng::Animator>(true);
    if (!_roleAnimator) return;
    if (kit::QBCharacterAnimation* animation = Role->Animation()) animation->SetEnabled(false);
    // Must be read before the swap below; afterwards it would yield the clinic's controller, and
    // CleanAnimator would put that back instead of the role's own.
    _originalAnimatorController = _roleAnimator->Controller();
    _roleAnimator->SetController(_animatorController);
    if (_animatorSwitcher) _animatorSwitcher->SetTargetAnimator(_roleAnimator.Get());
}

void ClinicRoleUnit::Clean() {
    if (!Role) return;
    // Has to come before Role.Reset(), because it reaches the character animation through Role.
    CleanAnimator();
    if (_roleOriginalParent)
        kit::QuibLoad::SetParent(Role->Owner(), _roleOriginalParent.Get(),
                                 kit::QuibLoad::TransStayOption::Non);
    Role->Owner()->SetActive(false);
    Role.Reset();
}

void ClinicRoleUnit::CleanAnimator() {
    // Null when InitAnimator found no animator, so nothing was swapped and there is nothing to
    // restore.
    if (!_roleAnimator) return;
    if (_animatorSwitcher) _animatorSwitcher->SetTargetAnimator(nullptr);
    _roleAnimator->SetController(_originalAnimatorController);
    if (kit::QBCharacterAnimation* animation = Role->Animation()) animation->SetEnabled(true);
    _roleAnimator.Reset();
}

float ClinicRoleUnit::PlayClip(const AnimatorSpecialAnimData& record) {
    if (!_animatorSwitcher || !_animatorSwitcher->LoadSpecialClip(record)) return 0;
    return _animatorSwitcher->PlayCurrSpecialClip();
}

float ClinicRoleUnit::PlayItemAnim(ClinicItemId itemId) {
    const ClinicItemAnimData* record = ConfigData ? ConfigData->GetItemAnimData(itemId) : nullptr;
    return record ? PlayClip(*record) : 0;
}

void ClinicRoleUnit::PlayWinAnim() {
    if (ConfigData) PlayClip(ConfigData->WinAnimData);
}

void ClinicRoleUnit::ResetAnim(bool idle) {
    if (_animatorSwitcher) _animatorSwitcher->SetIsPoseEnabled(!idle);
    if (idle && ConfigData) PlayClip(ConfigData->IdleAnimData);
}

}  // namespace game::clinic

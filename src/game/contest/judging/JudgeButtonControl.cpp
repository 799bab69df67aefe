/*
 * Puts a lock in front of a normal button click. OnStarted binds the lock control found among the
 * children; a click then either goes to that control while locked or runs the normal click and
 * reports the use.
 */
#include "game/contest/judging/JudgeButtonControl.h"

#include "engine/SceneObject.h"
#include "game/core/rules/GLDContestUnit.h"

namespace game {

void JudgeButtonControl::OnStarted() {
    QuibUINormalButton::OnStarted();
    InitStatusControl();
}

void JudgeButtonControl::InitStatusControl() {
    if (!_stateControl) _stateControl = Owner()->GetComponentInChildren<ButtonStateControl>(true);
    if (!_stateControl) return;
    const kit::QuibLockableItemData data = GetButtonStateData();
    _curLocktype = data.lockType;
    _stateControl->InitState(data, GroupItemStateModel.get());
    // The release comes back through OnClick, which checks IsPurchased again before the click goes
    // through.
    _stateControl->OnReleased = [this] { OnClick(); };
}

kit::QuibLockableItemData JudgeButtonControl::GetButtonStateData() const {
    kit::QuibLockableItemData data;
    data.itemId = Owner()->Name();
    data.lockType = kit::QuibLockType::RV;
    return data;
}

void JudgeButtonControl::OnClick() {
    // While locked, the click starts the control's work and ends here, so neither the button's own
    // click nor the bonus runs.
    if (_stateControl && !_stateControl->IsPurchased()) {
        _stateControl->Work();
        return;
    }
    QuibUINormalButton::OnClick();
    OnItemUsed(_curLocktype);
}

void JudgeButtonControl::OnItemUsed(kit::QuibLockType type) {
    // Without a lock control the type stays Non and stops here, as does any use after the first.
    if (type != kit::QuibLockType::RV || _isUsedRv) return;
    if (m_GLDConrol) m_GLDConrol->ContestUnit().ReachBonusFlag(GLDContestBonusType::UseRV);
    _isUsedRv = true;
}

}  // namespace game

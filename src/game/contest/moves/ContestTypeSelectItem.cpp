/*
 * Works out whether a contest type button is locked and whether its unlock is still to be
 * celebrated. OnStarted finds the state object and calls InitState, which may arm
 * m_PlayReleaseEnable; PlayRepleaseEffect, called later from outside, uses that flag up. A tap on
 * a locked button goes to the state's Work and does not reach OnClickAction.
 */
#include "game/contest/moves/ContestTypeSelectItem.h"

#include "game/contest/moves/ContestReleaseEffect.h"
#include "game/core/rules/GLDContestUnit.h"

namespace game {

// The result is also the key asked of the contest save data, so changing a string changes which
// played step is looked up.
std::string ContestTypeSelectItem::ItemId(ContestType type) {
    switch (type) {
        case ContestType::Flexibility:
            return "contest_type_Flexibility";
        case ContestType::Cyrwheel:
            return "contest_type_Cyrwheel";
        case ContestType::Trapze:
            return "contest_type_Trapze";
    }
    return "contest_type_" + std::to_string(static_cast<int>(type));
}

void ContestTypeSelectItem::OnStarted() {
    QuibUINormalButton::OnStarted();
    if (!m_State) m_State = Owner()->GetComponentInChildren<ContestTypeSelectState>(true);
    InitState();
}

void ContestTypeSelectItem::InitState() {
    const int32_t unlockLevel = gldControl->ContestUnit().GetContestUnlockLevel(m_ContestType);
    kit::QuibLockableItemData data;
    data.itemId = ItemId(m_ContestType);
    data.lockType = kit::QuibLockType::Level;
    data.level = unlockLevel;
    if (!m_State) return;
    m_State->InitState(data, dressStateModel.get());
    m_InLockState = m_State->IsLocked();
    // A type with unlock level 1 is never armed; one with level 5 is armed when the state reports
    // it unlocked and its id is not yet played.
    if (unlockLevel != 1 && !m_InLockState &&
        !m_RoleModule->ContestSaveData().IsStepPlayed(data.itemId)) {
        ContestReleaseEffect::ShowLabel(*m_State);
        m_PlayReleaseEnable = true;
    }
}

void ContestTypeSelectItem::PlayRepleaseEffect() {
    if (!m_PlayReleaseEnable || !m_State) return;
    m_PlayReleaseEnable = false;
    ContestReleaseEffect::Play(*m_State, *m_RoleModule, m_State->StateData().level);
}

void ContestTypeSelectItem::OnClick() {
    QuibUINormalButton::OnClick();
    if (m_State && m_State->IsLocked()) {
        m_State->Work();
        return;
    }
    if (OnClickAction) OnClickAction(m_ContestType);
}

}  // namespace game

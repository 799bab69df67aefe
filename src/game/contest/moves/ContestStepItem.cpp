/*
 * Sets up one move button from its move and lock, then sends taps and drags either to the lock or
 * to the owner's callbacks. Init must run first, as it fills in the move, the lock state and the
 * flag for the unlock effect. The button never touches a slot itself; it reports the tap or the
 * drop position and leaves the choice of slot to the callback.
 */
#include "game/contest/moves/ContestStepItem.h"

#include "game/contest/moves/ContestReleaseEffect.h"
#include "kit/resources/QuibLoad.h"
#include "kit/tools/QuibSprite.h"

namespace game {

void ContestStepItem::Init(const ContestStepData& move, const ContestStepLockData& lockData) {
    m_StepData = move;
    m_LockType = lockData.lockType;
    if (m_Icon) kit::QuibSprite::SetSprite(*m_Icon, move.TexturePath(), true);
    if (m_DragIcon) kit::QuibSprite::SetSprite(*m_DragIcon, move.TexturePath(), true);
    if (!m_StateControl) return;
    kit::QuibLockableItemData data;
    data.itemId = move.GetItemID();
    data.flurryKey = data.itemId;
    data.lockType = lockData.lockType;
    data.level = lockData.limitLevel;
    m_StateControl->InitState(data, groupItemStateModel.get());
    // The callback holds a Ref and tests it, because the release may arrive after the button is
    // gone. It goes through OnClick, so a move released by its lock is placed as if tapped.
    const eng::Ref<ContestStepItem> self = this;
    m_StateControl->OnReleased = [self] {
        if (self) self->OnClick();
    };
    // Asked after InitState, which sets the state IsLocked reads. A level lock that is open but
    // not yet recorded as played arms the effect; once recorded, later shows skip it.
    if (!IsLocked() && lockData.lockType == kit::QuibLockType::Level &&
        !m_RoleModule->ContestSaveData().IsStepPlayed(data.itemId)) {
        ContestReleaseEffect::ShowLabel(*m_StateControl);
        m_PlayReleaseEnable = true;
    }
}

bool ContestStepItem::IsLocked() const {
    // A button without a state control counts as unlocked, which is why the locked branches can
    // use the control unchecked.
    return m_StateControl &&
           m_StateControl->CurrentLabelState() != kit::QuibLockableStateControl::LabelState::None;
}

std::string ContestStepItem::AnalyticsKey() const {
    return m_StateControl ? m_StateControl->StateData().FlurryKey() : m_StepData.GetItemID();
}

void ContestStepItem::PlayRepleaseEffect() {
    if (!m_PlayReleaseEnable || !m_StateControl) return;
    // Disarmed before playing, so a second call does nothing until Init arms it again.
    m_PlayReleaseEnable = false;
    ContestReleaseEffect::Play(*m_StateControl, *m_RoleModule, std::nullopt);
}

void ContestStepItem::OnQBDragStart(const eng::PointerEvent& event) {
    // A locked move skips the base drag start, so m_InDrag stays unset and the move and end
    // handlers ignore the rest of the gesture.
    if (IsLocked()) {
        m_StateControl->Work();
        return;
    }
    QuibUIDragButton::OnQBDragStart(event);
    if (m_DragTrans) {
        if (m_DragRoot)
            kit::QuibLoad::SetParent(m_DragTrans.Get(), m_DragRoot.Get(),
                                     kit::QuibLoad::TransStayOption::World);
        m_DragTrans->SetActive(true);
    }
}

void ContestStepItem::OnQBDragMove(const eng::PointerEvent& event) {
    if (m_InDrag) QuibUIDragButton::OnQBDragMove(event);
}

void ContestStepItem::OnQBDragEnd(const eng::PointerEvent& event) {
    if (!m_InDrag) return;
    // The pointer's position decides the drop, not the icon's.
    if (OnDragEndAction) OnDragEndAction(*this, event.position);
    QuibUIDragButton::OnQBDragEnd(event);
    if (m_DragTrans) {
        m_DragTrans->SetActive(false);
        if (m_StandbyRoot)
            kit::QuibLoad::SetParent(m_DragTrans.Get(), m_StandbyRoot.Get(),
                                     kit::QuibLoad::TransStayOption::Local);
    }
}

void ContestStepItem::OnClick() {
    QuibUIDragButton::OnClick();
    if (IsLocked()) {
        m_StateControl->Work();
        return;
    }
    if (OnClickAction) OnClickAction(*this);
}

}  // namespace game

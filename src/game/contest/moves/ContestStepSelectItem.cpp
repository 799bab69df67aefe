/*
 * Holds at most one move and keeps the icon and clear mark matched to it. Filling goes through
 * SetStepData and emptying through Clear, while a finished drag is only reported to the owner,
 * which decides what each slot holds afterwards.
 */
#include "game/contest/moves/ContestStepSelectItem.h"

#include "engine/ui/UiRect.h"
#include "kit/resources/QuibLoad.h"
#include "kit/tools/QuibSprite.h"

namespace game {

void ContestStepSelectItem::OnStarted() {
    QuibUIDragButton::OnStarted();
    ShowMove(HasStep());
}

void ContestStepSelectItem::ShowMove(bool shown) {
    if (m_ImageIcon) m_ImageIcon->Owner()->SetActive(shown);
    if (m_ClearButton) m_ClearButton->SetActive(shown);
}

void ContestStepSelectItem::SetStepData(const std::optional<ContestStepData>& move) {
    if (!move) {
        Clear();
        return;
    }
    m_StepData = move;
    if (m_ImageIcon) kit::QuibSprite::SetSprite(*m_ImageIcon, move->TexturePath(), false);
    ShowMove(true);
}

void ContestStepSelectItem::Clear() {
    // Clearing an empty slot stays silent, so OnClearAction fires only when a move is really
    // removed.
    if (!m_StepData) return;
    m_StepData.reset();
    ShowMove(false);
    if (OnClearAction) OnClearAction();
}

// The point is tested in the image's local space with the edges included: an area from -50 to 50
// accepts both ends. A missing image, rect or local point counts as outside.
bool ContestStepSelectItem::Contains(eng::Vector2 screenPosition) const {
    const eng::Image* image = MainImage();
    const eng::UiRect* rect = image ? image->Owner()->GetComponent<eng::UiRect>() : nullptr;
    if (!rect) return false;
    const auto local = rect->ScreenToLocalPoint(screenPosition);
    const eng::Rect area = rect->GetRect();
    return local && local->x >= area.x && local->x <= area.XMax() && local->y >= area.y &&
           local->y <= area.YMax();
}

void ContestStepSelectItem::OnQBDragStart(const eng::PointerEvent& event) {
    if (!m_StepData) return;
    QuibUIDragButton::OnQBDragStart(event);
    if (m_DragTrans && m_DragRoot)
        kit::QuibLoad::SetParent(m_DragTrans.Get(), m_DragRoot.Get(),
                                 kit::QuibLoad::TransStayOption::World);
    if (m_ClearButton) m_ClearButton->SetActive(false);
}

void ContestStepSelectItem::OnQBDragMove(const eng::PointerEvent& event) {
    if (m_StepData) QuibUIDragButton::OnQBDragMove(event);
}

void ContestStepSelectItem::OnQBDragEnd(const eng::PointerEvent& event) {
    // An empty slot never began a drag, so its end is ignored too.
    if (!m_InDrag) return;
    if (OnDragEndAction) OnDragEndAction(*this, event.position);
    QuibUIDragButton::OnQBDragEnd(event);
    if (m_DragTrans) {
        kit::QuibLoad::SetParent(m_DragTrans.Get(), Owner(), kit::QuibLoad::TransStayOption::Local);
        m_DragTrans->GetTransform().SetLocalPosition(eng::Vector3::Zero());
    }
    // Read after the drop callback, which may have changed this slot: dropped on an empty slot it
    // is now empty and the mark stays hidden, while after a trade the mark returns.
    if (m_ClearButton) m_ClearButton->SetActive(HasStep());
}

void ContestStepSelectItem::OnClick() {
    QuibUIDragButton::OnClick();
    Clear();
}

}  // namespace game

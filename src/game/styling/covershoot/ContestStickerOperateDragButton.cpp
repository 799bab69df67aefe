/*
 * Moves a target object with the pointer in one of two modes chosen by isLimitRect: freely,
 * keeping the grip point under the pointer, or held within a distance of the target's parent. The
 * start of a drag records the pointer and target positions that free moves rely on, so moves
 * without a start are ignored. Pressing the button also selects its sticker.
 */
#include "game/styling/covershoot/ContestStickerOperateDragButton.h"

#include "engine/SceneObject.h"
#include "game/styling/covershoot/ContestStickerOperateItemView.h"
#include "kit/base/QuibUIPlacement.h"
#include "kit/tools/QBTool.h"

namespace game {

void ContestStickerOperateDragButton::OnButtonPress(bool press) {
    QuibUIDragButton::OnButtonPress(press);
    if (press && item) item->SetSelected(true);
}

void ContestStickerOperateDragButton::OnQBDragStart(const eng::PointerEvent& event) {
    if (m_InDrag || !m_DragTrans) return;
    m_InDrag = true;
    m_TouchStartPos = {event.position.x, event.position.y, 0};
    m_TempPos = kit::QBTool::GetUIToScreenPos(m_DragTrans->GetTransform().Position());
    // The gap between pointer and target, in screen units. Pressing at (210, 120) on a target at
    // (200, 100) stores (10, 20), so a pointer at (260, 150) later puts the target at (250, 130)
    // instead of making it jump.
    m_offSet = m_TouchStartPos - eng::Vector3{m_TempPos.x, m_TempPos.y, 0};
    m_TargetTempPos = m_DragTrans->GetTransform().Position();
}

void ContestStickerOperateDragButton::OnQBDragMove(const eng::PointerEvent& event) {
    if (!m_InDrag || !m_DragTrans) return;
    eng::Transform& target = m_DragTrans->GetTransform();
    if (!isLimitRect) {
        // The screen point keeps the target's depth, so the sticker stays on its canvas plane.
        m_TargetTempPos = kit::QBTool::GetScreenToUIWorldPos(eng::Vector3{
            event.position.x - m_offSet.x, event.position.y - m_offSet.y, m_TempPos.z});
        if (eng::Transform* parent = target.Parent())
            kit::QuibUIPlacement::SetLocalPosition(*m_DragTrans,
                                                   parent->InverseTransformPoint(m_TargetTempPos));
        return;
    }
    eng::Transform* sticker = target.Parent();
    if (!sticker) return;
    eng::Vector3 local =
        sticker->InverseTransformPoint(kit::QBTool::GetScreenToUIWorldPos(event.position));
    local.z = 0;
    const float length = local.Magnitude();
    const auto limit = static_cast<float>(MAX_DIS);
    // Shortens the vector but keeps its direction: with MAX_DIS at 100, a pointer at (300, 400)
    // has length 500 and gives (60, 80). Depth is zeroed beforehand so that it does not count
    // towards the length.
    if (length > limit) local = local * (limit / length);
    kit::QuibUIPlacement::SetLocalPosition(*m_DragTrans, local);
    m_TargetTempPos = target.Position();
}

void ContestStickerOperateDragButton::OnQBDragEnd(const eng::PointerEvent& /*event*/) {
    m_InDrag = false;
}

}  // namespace game

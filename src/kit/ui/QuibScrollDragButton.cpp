/*
 * Routes each drag either to the list or to the item. The start turns the list's grid off and
 * leaves the direction open as None; the first move long enough settles CurMoveType, and later
 * moves follow that choice. The end decides whether the item is inserted again, flies back or
 * stays where it was dropped, then resets the state to Both. Moves and ends are ignored unless
 * m_InDrag is set, and the list's own InDrag flag is kept in step for its relayout.
 */
#include "kit/ui/QuibScrollDragButton.h"

#include <cmath>
#include <numbers>

#include "engine/Input.h"
#include "engine/SceneObject.h"
#include "kit/base/QBCollider.h"
#include "kit/core/QuibMainHolder.h"
#include "kit/ui/QuibScrollControl.h"

namespace kit {

void QuibScrollDragButton::OnStarted() {
    QuibUIDragButton::OnStarted();
    if (!m_ScrollView) m_ScrollView = Owner()->GetComponentInParent<QuibScrollControl>();
    // Remembered because lifting the item changes its parent; FlyBack needs the first one.
    if (eng::Transform* parent = m_DragTrans->GetTransform().Parent())
        m_StartParent = parent->Owner();
}

void QuibScrollDragButton::InitStatus() {
    m_InDrag = false;
    CurMoveType = DragMoveType::Both;
}

void QuibScrollDragButton::OnClick() {
    QuibUIDragButton::OnClick();
    if (m_ScrollView) m_ScrollView->StopMove();
}

DragMoveType QuibScrollDragButton::MoveType(eng::Vector2 at) const {
    // An item free in both directions is decided at once, with no minimum movement.
    if (m_DefaultDragType == DragMoveType::Both) return DragMoveType::Both;
    const eng::Vector2 move = at - DragStartPos;
    // Compared as squares, which saves the root: a move of (1, 1) gives 2 and stays undecided, (2,
    // 0) gives 4 and is decided.
    if (move.x * move.x + move.y * move.y <= MinOffset) return DragMoveType::None;
    const float degrees =
        std::atan2(std::abs(move.y), std::abs(move.x)) * 180.0f / std::numbers::pi_v<float>;
    // A move of (3, 4) has an angle of about 53 degrees and is vertical under the default limit of
    // 45; exactly 45 still counts as horizontal.
    return degrees > MaxAngel ? DragMoveType::Vertical : DragMoveType::Horizontal;
}

void QuibScrollDragButton::OnQBDragStart(const eng::PointerEvent& event) {
    if (!m_EnableDrag || m_InDrag || !m_ScrollView || !m_DragTrans) return;
    QuibUIDragButton::OnQBDragStart(event);
    m_ScrollView->InDrag = true;
    m_ScrollView->SetGridEnable(false);
    CurMoveType = DragMoveType::None;
    DragStartPos = event.position;
    // Read before the item can be lifted out, as this is the place it returns to.
    startSiblingIndex = m_DragTrans->GetTransform().SiblingIndex();
    m_ScrollView->StopMove();
    // An item that may not move leaves the whole drag to the list, so the list gets the start at
    // once; otherwise it waits until the direction is known.
    if (!m_EnableMove) m_ScrollView->OnDragStart(event);
}

void QuibScrollDragButton::OnQBDragMove(const eng::PointerEvent& event) {
    if (!m_InDrag || !m_ScrollView || !m_DragTrans) return;
    if (!m_EnableMove) {
        m_ScrollView->OnDrag(event);
        return;
    }
    if (CurMoveType == DragMoveType::None) {
        CurMoveType = MoveType(event.position);
        // Tested before the item's own direction, so when both are the same the list scrolls and
        // the item is not lifted.
        if (CurMoveType == m_ScrollView->DragType()) {
            OnButtonPress(false);
            m_ScrollView->OnDragStart(event);
        } else if (CurMoveType == m_DefaultDragType) {
            eng::Transform& target = m_DragTrans->GetTransform();
            target.SetAsLastSibling();
            if (eng::SceneObject* root = m_ScrollView->DragRootObj())
                target.SetParent(&root->GetTransform(), true);
            QuibUIDragButton::OnQBDragMove(event);
            OnStartDarg();
        }
        return;
    }
    if (CurMoveType == m_DefaultDragType) {
        if (m_EnableSetPos) QuibUIDragButton::OnQBDragMove(event);
        return;
    }
    m_DragTrans->GetTransform().SetSiblingIndex(startSiblingIndex);
    m_ScrollView->OnDrag(event);
}

void QuibScrollDragButton::OnQBDragEnd(const eng::PointerEvent& event) {
    if (!m_InDrag || !m_ScrollView || !m_DragTrans) return;
    QuibScrollControl& list = *m_ScrollView;
    m_DragTrans->GetTransform().SetSiblingIndex(startSiblingIndex);
    if (!m_EnableMove) {
        list.OnDragEnd(event);
    } else if (CurMoveType == DragMoveType::Both || CurMoveType == m_DefaultDragType) {
        // With the list's Enable_Stay_Outside on, an item that may be moved and has no AutoBack
        // stays out only if the pointer is off the list.
        const bool back =
            AutoBack || !m_EnableSetPos || !list.Enable_Stay_Outside || PointerOverList();
        if (back && list.Enable_Insert_Action) {
            // Comes before UpdateGrid so that the item is a child of the grid again when the grid
            // is sized and its cells are filled.
            list.Insert(*m_DragTrans, startSiblingIndex);
            list.UpdateGrid(true);
        } else if (back) {
            StartRoutine(FlyBack());
        } else {
            list.UpdateGrid(true);
        }
    } else {
        list.OnDragEnd(event);
    }
    m_InDrag = false;
    CurMoveType = DragMoveType::Both;
    // UpdateGrid has already started the relayout above, but that reads this flag only after its
    // wait, so it finds the drag over.
    list.InDrag = false;
}

bool QuibScrollDragButton::PointerOverList() const {
    const eng::Camera* camera = QuibMainHolder::UICamera();
    eng::BoxCollider* collider = m_ScrollView->Collider();
    if (!camera || !collider) return false;
    // The first touch wins; the mouse position serves when there are none.
    const auto& touches = eng::Input::Touches();
    const eng::Vector2 at = touches.empty() ? eng::Input::MousePosition() : touches[0].position;
    return QBCollider::GetColliderHit(*camera, *collider, {at.x, at.y, 0}).collider.Get() !=
           nullptr;
}

eng::Routine QuibScrollDragButton::FlyBack() {
    if (!m_DragTrans) co_return;
    eng::Transform& target = m_DragTrans->GetTransform();
    // The parent comes first, as the sibling index is a place among that parent's children.
    if (m_StartParent) target.SetParent(&m_StartParent->GetTransform(), true);
    target.SetSiblingIndex(startSiblingIndex);
    co_yield MoveBack();
}

void QuibScrollDragButton::OnMoveBackFinish() {
    QuibUIDragButton::OnMoveBackFinish();
    // The grid has been off since the drag began; turning it on only now keeps it from placing the
    // item in mid-flight.
    if (m_ScrollView) m_ScrollView->SetGridEnable(true);
}

}  // namespace kit

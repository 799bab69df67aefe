/*
 * Pointer events drive one cycle: a press records where the target stands, the drag start sets
 * m_InDrag, moves place the target, and the drag end starts the MoveBack routine. m_InDrag stays
 * set through the move back, so a new press cannot overwrite the recorded start halfway. MoveBack
 * gives back its hold on touch itself; if deactivation cuts the routine short, ReleaseTouch does
 * it.
 */
#include "kit/ui/QuibUIDragButton.h"

#include "engine/SceneObject.h"
#include "kit/base/QuibUIPlacement.h"
#include "kit/core/QuibMainHolder.h"
#include "kit/tools/QBAction.h"
#include "kit/tools/QBTool.h"

namespace kit {

void QuibUIDragButton::OnStarted() {
    QuibUINormalButton::OnStarted();
    if (!m_DragTrans) m_DragTrans = Owner();
    m_StartPos = m_DragTrans->GetTransform().Position();
}

bool QuibUIDragButton::IsTouchEnabled() const {
    return !m_InDrag && QuibUINormalButton::IsTouchEnabled();
}

void QuibUIDragButton::OnButtonPress(bool press) {
    if (press && m_InDrag) return;
    if (press && m_DragTrans) {
        m_StartPos = m_DragTrans->GetTransform().Position();
        m_StartLocalPos = m_DragTrans->GetTransform().LocalPosition();
    }
    QuibUINormalButton::OnButtonPress(press);
}

void QuibUIDragButton::OnClick() {
    if (audioPlayType == AudioPlayType::Click) PlayTapSound();
}

void QuibUIDragButton::OnQBDragStart(const eng::PointerEvent& /*event*/) {
    if (m_InDrag) return;
    m_InDrag = true;
    // Ends the press feedback as the drag begins; a release gets through even with m_InDrag set.
    OnButtonPress(false);
}

void QuibUIDragButton::OnQBDragMove(const eng::PointerEvent& event) {
    if (!m_InDrag || !m_DragTrans) return;
    eng::Vector3 at = QBTool::GetScreenToUIWorldPos(event.position);
    at.z = 0;
    QuibUIPlacement::SetPosition(*m_DragTrans, at);
}

void QuibUIDragButton::StopDrag(const eng::PointerEvent& /*event*/) {
    if (m_InDrag) StartRoutine(MoveBack());
}

eng::Routine QuibUIDragButton::MoveBack() {
    if (QuibMainHolder::TouchEnable()) touchHold_ = TouchOffHold::Take();
    if (m_EnableBackAnimation && m_DragTrans) {
        // World distance over speed: 15 units at 30 a second take 0.5 s.
        const float seconds =
            (m_DragTrans->GetTransform().Position() - m_StartPos).Magnitude() / kBackSpeed;
        QBAction::MoveLocal(*m_DragTrans, m_StartLocalPos, seconds, tween::Ease::Linear);
        co_yield eng::Seconds{seconds};
    }
    // Needed on both paths: without animation this is the whole move, and after the tween it puts
    // the target exactly on its start.
    if (m_DragTrans) QuibUIPlacement::SetLocalPosition(*m_DragTrans, m_StartLocalPos);
    touchHold_.Release();
    OnMoveBackFinish();
}

void QuibUIDragButton::OnMoveBackFinish() {
    m_InDrag = false;
    OnButtonPress(false);
}

void QuibUIDragButton::OnDeactivated() {
    // Deactivation (and destruction, which deactivates first) stops the move back.
    ReleaseTouch();
    QuibUINormalButton::OnDeactivated();
}

void QuibUIDragButton::ReleaseTouch() {
    if (!touchHold_.Holds()) return;
    touchHold_.Release();
    m_InDrag = false;
}

}  // namespace kit

#pragma once
// A button whose drag target follows the finger and goes back to where it was pressed when
// released: at once, or at 30 units a second with all touch off meanwhile. It never sends a
// click, only its click sound; during a drag and its move back it ignores presses and drags.
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Transform.h"
#include "kit/core/TouchOffHold.h"
#include "kit/ui/QuibUINormalButton.h"

namespace kit {

class QuibUIDragButton : public QuibUINormalButton,
                         public eng::BeginDragHandler,
                         public eng::DragHandler,
                         public eng::EndDragHandler {
public:
    static constexpr float kBackSpeed = 30;  // units a second

    bool m_EnableBackAnimation = false;
    eng::Ref<eng::SceneObject> m_DragTrans;

    template <class V>
    void Fields(V& v) {
        QuibUINormalButton::Fields(v);
        v("m_EnableBackAnimation", m_EnableBackAnimation);
        v("m_DragTrans", m_DragTrans);
    }

    bool InDrag() const { return m_InDrag; }
    bool IsTouchEnabled() const override;
    void OnButtonPress(bool press) override;

    void OnBeginDrag(const eng::PointerEvent& event) override { OnQBDragStart(event); }
    void OnDrag(const eng::PointerEvent& event) override { OnQBDragMove(event); }
    void OnEndDrag(const eng::PointerEvent& event) override { OnQBDragEnd(event); }
    virtual void OnQBDragStart(const eng::PointerEvent& event);
    virtual void OnQBDragMove(const eng::PointerEvent& event);
    virtual void OnQBDragEnd(const eng::PointerEvent& event) { StopDrag(event); }
    virtual void StopDrag(const eng::PointerEvent& event);

    void OnStarted() override;
    void OnDeactivated() override;

protected:
    void OnClick() override;
    virtual void OnMoveBackFinish();
    eng::Routine MoveBack();

    bool m_InDrag = false;

private:
    // Gives back the move back's hold when the move back can no longer do so itself.
    void ReleaseTouch();

    eng::Vector3 m_StartPos;
    eng::Vector3 m_StartLocalPos;
    TouchOffHold touchHold_;
};

}  // namespace kit

#pragma once
// An item of a QuibScrollControl list. The first movement of a drag decides: along the list's
// axis the finger scrolls the list; in the item's own direction (m_DefaultDragType) the item is
// lifted out under the list's drag root and follows the finger. Dropped over the list (or when
// it may not stay outside) it goes back to its place; dropped outside it stays and the list
// closes the gap.
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "kit/ui/DragMoveType.h"
#include "kit/ui/QuibUIDragButton.h"

namespace kit {

class QuibScrollControl;

class QuibScrollDragButton : public QuibUIDragButton {
public:
    // Squared screen pixels the finger must exceed before a direction is decided.
    inline static float MinOffset = 2;

    bool m_EnableMove = true;
    DragMoveType m_DefaultDragType = DragMoveType::Both;
    DragMoveType CurMoveType = DragMoveType::Both;
    eng::Vector2 DragStartPos;
    eng::Ref<QuibScrollControl> m_ScrollView;
    bool m_EnableSetPos = true;
    bool AutoBack = false;
    eng::Ref<eng::SceneObject> m_StartParent;
    int startSiblingIndex = 0;
    bool Drag_Start_Outside = false;
    bool m_EnableDrag = true;
    float MaxAngel = 45;  // degrees; steeper movements are vertical

    template <class V>
    void Fields(V& v) {
        QuibUIDragButton::Fields(v);
        v("m_EnableMove", m_EnableMove);
        v("m_DefaultDragType", m_DefaultDragType);
        v("m_ScrollView", m_ScrollView);
        v("m_EnableSetPos", m_EnableSetPos);
        v("AutoBack", AutoBack);
        v("Drag_Start_Outside", Drag_Start_Outside);
        v("m_EnableDrag", m_EnableDrag);
        v("MaxAngel", MaxAngel);
    }

    void SetDragEnable(bool enable) { m_EnableDrag = enable; }
    void InitStatus();
    // The direction of a movement from DragStartPos to `at`.
    [[nodiscard]] DragMoveType MoveType(eng::Vector2 at) const;

    void OnStarted() override;
    void OnQBDragStart(const eng::PointerEvent& event) override;
    void OnQBDragMove(const eng::PointerEvent& event) override;
    void OnQBDragEnd(const eng::PointerEvent& event) override;

protected:
    void OnClick() override;
    void OnMoveBackFinish() override;
    // Once the item has been lifted out; for subclasses.
    virtual void OnStartDarg() {}

private:
    [[nodiscard]] bool PointerOverList() const;
    eng::Routine FlyBack();
};

}  // namespace kit

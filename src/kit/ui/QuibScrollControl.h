#pragma once
// A styling panel's item list: a scroll view on its object, the first grid layout below it
// holding the items (QuibScrollDragButton). It sizes the grid to its items, moves items into
// their cells with short tweens, takes dropped items back and reloads its items behind a
// slide-out and slide-in. Its box collider (added when missing, hanging down and right from a
// top-left pivot) tells whether a drop is over the list.
#include <functional>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/phys/BoxCollider.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/ScrollView.h"
#include "kit/ui/DragMoveType.h"

namespace kit {

class QuibScrollControl : public eng::Behaviour {
public:
    static constexpr float kItemMoveSeconds = 0.2f;
    static constexpr float kRelayoutSeconds = 0.3f;
    static constexpr float kSlideOutY = -768;
    static constexpr float kSlideSeconds = 0.3f;

    eng::Ref<eng::ScrollView> m_ScrollRect;
    eng::Ref<eng::GridLayout> m_GridGroup;
    std::vector<eng::Ref<eng::SceneObject>> m_MoveObj;
    eng::Ref<eng::SceneObject> m_DragRootObj;
    bool Enable_Stay_Outside = true;
    bool Enable_Insert_Action = true;
    bool InDrag = false;
    eng::Ref<eng::BoxCollider> m_collider;
    eng::RoutineHandle moveCoroutine;

    template <class V>
    void Fields(V& v) {
        v("m_MoveObj", m_MoveObj);
        v("m_DragRootObj", m_DragRootObj);
        v("Enable_Stay_Outside", Enable_Stay_Outside);
        v("Enable_Insert_Action", Enable_Insert_Action);
    }

    // These are owned by the world; null once gone.
    eng::SceneObject* DragRootObj() const { return m_DragRootObj.Get(); }
    eng::GridLayout* GridGroup() const { return m_GridGroup.Get(); }
    eng::ScrollView* ScrollRect() const { return m_ScrollRect.Get(); }
    eng::BoxCollider* Collider() const { return m_collider.Get(); }
    // Both when the view scrolls both ways, Vertical when only vertically, else Horizontal.
    [[nodiscard]] DragMoveType DragType() const;

    void StopMove();
    void OnDragStart(const eng::PointerEvent& event);
    void OnDrag(const eng::PointerEvent& event);
    void OnDragEnd(const eng::PointerEvent& event);
    void SetGridEnable(bool enable);

    // Makes the object an item at that place (keeping its world pose) and tweens it to its cell.
    void Insert(eng::SceneObject& object, int index);
    // The same at the place its world position falls on along the list's axis.
    void Insert(eng::SceneObject& object);
    // Restarts the relayout: grid off, sized, items to their cells, the grid on again 0.3 s
    // later unless an item is being dragged.
    void UpdateGrid(bool animated);
    void UpdateGridNoAnction();
    // Sizes the grid's rect to its active items along the list's axis.
    void InitSize();
    // Destroys every item (gone at the end of the frame).
    void Clear();
    // Slides the items out, clears them, runs `load` (which makes the new ones) and slides them
    // in, with touch and scrolling off meanwhile; the caller starts it.
    eng::Routine LoadItemList(std::function<void()> load);

    void OnCreated() override;

private:
    [[nodiscard]] bool Horizontal() const;
    [[nodiscard]] bool Vertical() const;
    void MoveItem(eng::SceneObject& item, bool animated);
    // The grid object's active children, in order.
    [[nodiscard]] std::vector<eng::SceneObject*> ActiveItems() const;
    eng::Routine Relayout(bool animated);
};

}  // namespace kit

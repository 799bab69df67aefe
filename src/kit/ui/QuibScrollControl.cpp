/*
 * Hands the items back and forth between the grid layout and its own tweens: the grid is turned
 * off while items are moved by hand and turned on again once they have arrived. UpdateGrid runs
 * Relayout as a routine, which sizes the grid through InitSize and then places each active item
 * through MoveItem. The drag calls only pass events on to the scroll view, while the InDrag flag,
 * set by the dragged item, keeps Relayout from turning the grid on under a drag. LoadItemList
 * replaces the whole content under a guard that restores input.
 */
#include "kit/ui/QuibScrollControl.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/SceneObject.h"
#include "engine/ui/UiRect.h"
#include "foundation/extensions/RectTransformExtensions.h"
#include "kit/base/QuibTransformExtensions.h"
#include "kit/core/TouchOffHold.h"
#include "kit/tools/QBAction.h"
#include "kit/ui/QuibScrollDragButton.h"
#include "platform/tween/Tweener.h"

namespace kit {

namespace rect = foundation::RectTransformExtensions;

namespace {

// Whole cells needed for `count` items in lines of `perLine`; a line holds at least one.
int LineCount(int count, int perLine) {
    perLine = std::max(perLine, 1);
    // Seven items in lines of three need 2 + 1 = 3 lines; no items need none.
    return count / perLine + (count % perLine != 0 ? 1 : 0);
}

// Holds touch off and gives it and scrolling back however a reload ends: at its end, or stopped
// early with its host or the list gone or deactivated. Giving back ends this hold only.
class ReloadGuard {
public:
    explicit ReloadGuard(eng::Ref<eng::ScrollView> view)
        : view_(std::move(view)), touch_(TouchOffHold::Take()) {}
    // A second guard would turn scrolling back on when the first of the two ended, so copying is
    // barred.
    ReloadGuard(const ReloadGuard&) = delete;
    ReloadGuard& operator=(const ReloadGuard&) = delete;
    ~ReloadGuard() {
        // The view may have been destroyed while the reload was waiting, hence the check on the
        // reference.
        if (view_) view_->SetEnabled(true);
    }

private:
    eng::Ref<eng::ScrollView> view_;
    TouchOffHold touch_;
};

}  // namespace

void QuibScrollControl::OnCreated() {
    m_ScrollRect = GetComponent<eng::ScrollView>();
    m_GridGroup = Owner()->GetComponentInChildren<eng::GridLayout>();
    if (!m_DragRootObj) {
        m_DragRootObj = eng::SceneObject::Create("Dragroot", Owner());
        m_DragRootObj->GetTransform().SetLocalScale(eng::Vector3::One());
    }
    m_collider = GetComponent<eng::BoxCollider>();
    if (!m_collider) {
        eng::UiRect* own = GetComponent<eng::UiRect>();
        const eng::Vector2 size = own ? rect::GetSize(own) : eng::Vector2{};
        m_collider = Owner()->AddComponent<eng::BoxCollider>();
        m_collider->size = {size.x, size.y, 1};
        // A rect of 300 by 800 gets its centre at (150, -400), so the box spans 0 to 300 in x and
        // 0 to -800 in y.
        m_collider->center = {size.x * 0.5f, size.y * -0.5f, 1};
    }
}

DragMoveType QuibScrollControl::DragType() const {
    if (Horizontal() && Vertical()) return DragMoveType::Both;
    if (Vertical()) return DragMoveType::Vertical;
    // Also the answer when neither axis scrolls, although MoveItem and InitSize then do nothing.
    return DragMoveType::Horizontal;
}

bool QuibScrollControl::Horizontal() const { return m_ScrollRect && m_ScrollRect->horizontal; }
bool QuibScrollControl::Vertical() const { return m_ScrollRect && m_ScrollRect->vertical; }

void QuibScrollControl::StopMove() {
    if (m_ScrollRect) m_ScrollRect->StopMovement();
}
void QuibScrollControl::OnDragStart(const eng::PointerEvent& event) {
    if (m_ScrollRect) m_ScrollRect->OnBeginDrag(event);
}
void QuibScrollControl::OnDrag(const eng::PointerEvent& event) {
    if (m_ScrollRect) m_ScrollRect->OnDrag(event);
}
void QuibScrollControl::OnDragEnd(const eng::PointerEvent& event) {
    if (m_ScrollRect) m_ScrollRect->OnEndDrag(event);
}
void QuibScrollControl::SetGridEnable(bool enable) {
    if (m_GridGroup) m_GridGroup->SetEnabled(enable);
}

std::vector<eng::SceneObject*> QuibScrollControl::ActiveItems() const {
    std::vector<eng::SceneObject*> items;
    if (!m_GridGroup) return items;
    for (eng::Transform* child : m_GridGroup->GetTransform().Children()) {
        if (child->Owner()->ActiveSelf()) items.push_back(child->Owner());
    }
    return items;
}

// Works out the cell centre from the sibling index, so the index must be set before this is
// called.
void QuibScrollControl::MoveItem(eng::SceneObject& item, bool animated) {
    if (!m_GridGroup) return;
    const auto i = static_cast<float>(item.GetTransform().SiblingIndex());
    const eng::Vector2 cell = m_GridGroup->CellSize();
    const eng::Vector2 spacing = m_GridGroup->Spacing();
    eng::Vector3 at;
    if (Horizontal()) {
        eng::UiRect* gridRect = m_GridGroup->GetComponent<eng::UiRect>();
        const float height = gridRect ? rect::GetHeight(gridRect) : 0;
        // For index 2, cells 100 wide and spacing 10, x is 2.5 * 100 + 2 * 10 = 270.
        at = {(i + 0.5f) * cell.x + spacing.x * i, height - 0.5f * cell.y, 0};
    } else if (Vertical()) {
        // The same sum as for x, negated because the list runs downwards: index 2 with the same
        // sizes lies at -270.
        at = {0.5f * cell.x, -((i + 0.5f) * cell.y + spacing.y * i), 0};
    } else {
        return;
    }
    if (animated) {
        tween::Tweener::Current().MoveLocal(item, at, kItemMoveSeconds);
    } else {
        item.GetTransform().SetLocalPosition(at);
    }
}

void QuibScrollControl::InitSize() {
    if (!m_GridGroup) return;
    eng::UiRect* gridRect = m_GridGroup->GetComponent<eng::UiRect>();
    if (!gridRect) return;
    const auto n = static_cast<int>(
        m_GridGroup->Owner()->GetComponentsInChildren<QuibScrollDragButton>().size());
    const eng::Vector2 cell = m_GridGroup->CellSize();
    const eng::Vector2 spacing = m_GridGroup->Spacing();
    const eng::UiPadding padding = m_GridGroup->Padding();
    if (Horizontal()) {
        // The constraint count is read as items per column here: 7 items with a count of 3 make 3
        // columns, which at 100 wide and 10 apart take 320 plus padding.
        const auto columns = static_cast<float>(LineCount(n, m_GridGroup->ConstraintCount()));
        rect::SetWidth(gridRect,
                       cell.x * columns + spacing.x * (columns - 1) + padding.left + padding.right);
    } else if (Vertical()) {
        int perRow = m_GridGroup->ConstraintCount();
        // Without a fixed column count, a row holds as many whole cell widths as fit: 350 over 100
        // gives 3.
        if (m_GridGroup->Constraint() != eng::GridConstraint::FixedColumnCount) {
            // A cell without width fits no whole number of times: one column.
            const float fit = cell.x > 0 ? rect::GetWidth(gridRect) / cell.x : 1;
            // Clamped before the cast, since converting a float outside the range of int is
            // undefined; an infinite or NaN ratio falls back to one column.
            perRow = std::isfinite(fit) ? static_cast<int>(std::clamp(fit, 1.0f, 1e6f)) : 1;
        }
        const auto rows = static_cast<float>(LineCount(n, perRow));
        rect::SetHeight(gridRect,
                        cell.y * rows + spacing.y * (rows - 1) + padding.top + padding.bottom);
    }
}

void QuibScrollControl::Insert(eng::SceneObject& object, int index) {
    if (!m_GridGroup) return;
    eng::Transform& transform = object.GetTransform();
    transform.SetParent(&m_GridGroup->GetTransform(), true);
    // The index counts among the new parent's children, so the parent has to be set first.
    transform.SetSiblingIndex(index);
    MoveItem(object, true);
}

void QuibScrollControl::Insert(eng::SceneObject& object) {
    if (!Horizontal() && !Vertical()) return;
    const bool horizontal = Horizontal();
    const eng::Vector3 at = object.GetTransform().Position();
    const float axis = horizontal ? at.x : at.y;
    int index = 0;
    float nearest = std::numeric_limits<float>::infinity();
    bool first = true;
    // Walks the items in order while they come nearer and counts those lying before the object.
    // With items at x 0, 100 and 200 and the object at 130, the distances 130 and 30 each raise
    // the index, 70 is skipped, and the object goes in at 2.
    for (eng::SceneObject* item : ActiveItems()) {
        // The object may already be a child of the grid and would otherwise be nearest to itself.
        if (item == &object) continue;
        const eng::Vector3 position = item->GetTransform().Position();
        const float distance = std::abs((horizontal ? position.x : position.y) - axis);
        if (!first && distance >= nearest) continue;
        first = false;
        nearest = distance;
        // World y falls along a vertical list, so a greater y means an earlier item.
        const bool before = horizontal ? position.x < at.x : position.y > at.y;
        if (before) ++index;
    }
    Insert(object, index);
}

void QuibScrollControl::UpdateGrid(bool animated) {
    // An earlier relayout still waiting would turn the grid on in the middle of the new tweens.
    if (!moveCoroutine.IsEmpty()) StopRoutine(moveCoroutine);
    moveCoroutine = StartRoutine(Relayout(animated));
}

void QuibScrollControl::UpdateGridNoAnction() {
    // Resizes with the grid off and turns it on in the same call, with no tween and no wait.
    SetGridEnable(false);
    InitSize();
    SetGridEnable(true);
}

eng::Routine QuibScrollControl::Relayout(bool animated) {
    SetGridEnable(false);
    InitSize();
    for (eng::SceneObject* item : ActiveItems()) MoveItem(*item, animated);
    // Longer than kItemMoveSeconds (0.3 s against 0.2 s), so the item tweens have ended before the
    // grid takes over.
    co_yield eng::Seconds{kRelayoutSeconds};
    // A drag begun during the wait still needs the grid off.
    if (!InDrag) SetGridEnable(true);
}

void QuibScrollControl::Clear() {
    if (m_GridGroup) QuibTransformExtensions::RemoveAllChildren(m_GridGroup->GetTransform());
}

eng::Routine QuibScrollControl::LoadItemList(std::function<void()> load) {
    // The routine outlives single frames, and this object may be destroyed at any of its waits;
    // the reference tells so without touching a dead object.
    const eng::Ref<QuibScrollControl> self(this);
    if (m_ScrollRect) m_ScrollRect->SetEnabled(false);
    // Lives in the routine's frame, so its destructor runs at the last line, at each early
    // co_return and when the frame is destroyed while waiting.
    const ReloadGuard guard(m_ScrollRect);
    const auto gone = [&self] { return !self || !self->IsActiveAndEnabled(); };
    eng::Ref<eng::SceneObject> grid(m_GridGroup ? m_GridGroup->Owner() : nullptr);
    if (grid) QBAction::MoveLocalY(*grid, kSlideOutY, kSlideSeconds, tween::Ease::Linear);
    co_yield eng::Seconds{kSlideSeconds};
    if (gone()) co_return;
    Clear();
    // Cleared items go only at the end of the frame; waiting for it lets `load` fill an empty
    // grid.
    co_yield eng::EndOfFrame{};
    if (gone()) co_return;
    SetGridEnable(true);
    if (load) load();
    co_yield eng::EndOfFrame{};
    if (gone()) co_return;
    // Brings the grid to local y 0, whatever height it had before the slide-out.
    if (grid) QBAction::MoveLocalY(*grid, 0, kSlideSeconds, tween::Ease::Linear);
    co_yield eng::Seconds{kSlideSeconds};
}

}  // namespace kit

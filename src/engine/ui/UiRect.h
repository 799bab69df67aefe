#pragma once
// The rectangle of a UI element, placed within its parent's rect by anchors (normalised corners
// of the parent rect), a pivot (the normalised point of its own rect it is placed by), an
// anchored position (the pivot's offset from the anchors' reference point; z is kept as depth)
// and a size delta (its size beyond the anchors' span). The canvas lays rects out, writing each
// element's local position; a rect is recomputed only when it or its parent's rect changed.
// A rect of negative or non-finite size lays out nothing (nor anything under it) and takes no hits.
#include <optional>

#include "engine/Component.h"
#include "engine/Geometry.h"

namespace eng {

class SceneObject;

class UiRect;

// Places the children of a rect (a grid, say) each time the rect is laid out, before they are.
class UiLayoutGroup {
public:
    virtual ~UiLayoutGroup() = default;
    virtual void Arrange(UiRect& rect) = 0;
};

class UiRect final : public Component {
public:
    UiRect();
    ~UiRect() override;

    // The object's rect, or null; quicker than GetComponent (layout and hit tests ask it of
    // every UI object).
    // Owned by the object, as its component.
    static UiRect* Of(const SceneObject& object);

    template <class V>
    void Fields(V& v) {
        v("anchorMin", anchorMin_);
        v("anchorMax", anchorMax_);
        v("pivot", pivot_);
        v("anchoredPosition", anchoredPosition_);
        v("sizeDelta", sizeDelta_);
        MarkChanged();
    }

    Vector2 AnchorMin() const { return anchorMin_; }
    Vector2 AnchorMax() const { return anchorMax_; }
    Vector2 Pivot() const { return pivot_; }
    Vector3 AnchoredPosition3D() const { return anchoredPosition_; }
    Vector2 AnchoredPosition() const { return {anchoredPosition_.x, anchoredPosition_.y}; }
    Vector2 SizeDelta() const { return sizeDelta_; }
    // The corners' offsets from their anchors.
    Vector2 OffsetMin() const;
    Vector2 OffsetMax() const;

    void SetAnchorMin(Vector2 v) { Change(anchorMin_, v); }
    void SetAnchorMax(Vector2 v) { Change(anchorMax_, v); }
    void SetPivot(Vector2 v) { Change(pivot_, v); }
    void SetAnchoredPosition3D(Vector3 v) { Change(anchoredPosition_, v); }
    void SetAnchoredPosition(Vector2 v) {
        Change(anchoredPosition_, {v.x, v.y, anchoredPosition_.z});
    }
    void SetSizeDelta(Vector2 v) { Change(sizeDelta_, v); }
    void SetOffsetMin(Vector2 v);
    void SetOffsetMax(Vector2 v);

    // The point of `parent` (the parent's rect in the parent's space) at which an anchored
    // position of zero puts the pivot; the layout adds the anchored position to it.
    Vector2 AnchorReference(Rect parent) const;
    // The rect in the element's own space, around its pivot, as last laid out.
    Rect GetRect() const { return rect_; }
    // Whether the last layout gave a usable rect (finite, not negative).
    bool HasValidRect() const { return valid_; }
    // The rect's centre in world space.
    Vector3 WorldCenter() const;
    // Where the ray through a screen point, as the element's canvas is seen, meets the plane of
    // the rect, in the element's own space; nothing outside a canvas or when the ray runs along
    // the plane.
    [[nodiscard]] std::optional<Vector2> ScreenToLocalPoint(Vector2 screen) const;

    // Lays out this rect within `parent` (the parent's rect in the parent's space), then its
    // children. Used by the canvas; a root canvas passes its own size.
    void Layout(Rect parent);
    // Sets the rect outright (a root canvas sizes itself); lays out its children.
    void LayoutAsRoot(Vector2 size);
    // How often this rect was computed (each layout that found a change).
    int LayoutCount() const { return layoutCount_; }
    // The group that places this rect's children (null for none); the group keeps it current.
    void SetLayoutGroup(UiLayoutGroup* group) { layoutGroup_ = group; }

private:
    template <class T>
    void Change(T& field, T value) {
        if (field == value) return;
        field = value;
        MarkChanged();
    }
    void MarkChanged();
    // The span between the anchors within `parent`.
    Rect AnchorArea(Rect parent) const;
    void Compute(Rect parent);
    void LayoutChildren();

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector3 anchoredPosition_{};
    Vector2 sizeDelta_{100, 100};

    Rect rect_{};
    Rect lastParent_{};
    bool changed_ = true;
    bool valid_ = false;
    int layoutCount_ = 0;
    UiLayoutGroup* layoutGroup_ = nullptr;
};

}  // namespace eng

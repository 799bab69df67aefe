#pragma once
// A scrolling area: its own rect is the view, `content` (a rect under it) is moved by drags on
// the view or on anything under it. The content follows the finger from where it was pressed,
// along the switched-on axes,
// kept so that it covers the view (content smaller than the view does not move on that axis),
// and stops when the finger is lifted: there is no inertia. Items that take drags themselves
// may pass them on to the drag handlers here. `onValueChanged` fires with the content's anchored
// position each time a drag moves it.
#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/UiAction.h"

namespace eng {

class UiRect;

class ScrollView : public Behaviour,
                   public BeginDragHandler,
                   public DragHandler,
                   public EndDragHandler {
public:
    Ref<UiRect> content;
    bool horizontal = true;
    bool vertical = true;
    UiAction<Vector2> onValueChanged;

    template <class V>
    void Fields(V& v) {
        v("content", content);
        v("horizontal", horizontal);
        v("vertical", vertical);
        v("onValueChanged", onValueChanged);
    }

    // Whether a drag is moving the content.
    bool IsDragging() const { return dragging_; }
    // Stops the movement in progress: the content stays where it is until the next drag begins.
    void StopMovement() { dragging_ = false; }

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnDeactivated() override;

private:
    struct Span {
        float min, max;
    };
    // How far the content may move on one axis from where the drag began.
    static float Clamp(float offset, Span view, Span content);

    bool dragging_ = false;
    int pointerId_ = 0;
    // In the view's space, at the start of the drag.
    Vector2 pressPoint_;
    Span contentX_{}, contentY_{};
    Vector2 contentStart_;
};

}  // namespace eng

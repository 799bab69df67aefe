#pragma once
// Turns touches into UI pointer events, in the Pointer phase of each frame, while it is active,
// enabled and current: the event system that became active last is the current one, and only it
// handles input, so a second system never doubles a click.
//
// For each finger: at its press, the pressed object is the nearest object at or above the
// front-most hit that handles pointer-down (else the nearest that handles clicks), and it gets
// the down event. Once the finger is farther than the drag threshold from its press point, the
// nearest drag handler at or above the press hit begins a drag; when that is not the pressed
// object, the pressed object gets its up event at once and no click. At release the pressed
// object gets its up event, and a click when the click handler at or above the front-most hit
// under the finger is the pressed object; a drag ends. A canceled touch gets no click.
#include <map>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Input.h"
#include "engine/Ref.h"
#include "engine/ui/PointerEvents.h"

namespace eng {

class Graphic;

class UiEventSystem : public Behaviour {
public:
    // In pixels.
    int pixelDragThreshold = 10;

    template <class V>
    void Fields(V& v) {
        v("pixelDragThreshold", pixelDragThreshold);
    }

    // The event system that became active last and is still active, or null.
    // Owned by the world, as a component of its object.
    static UiEventSystem* Current();

    // Every active, enabled raycast target whose rect holds the screen point, front-most first:
    // higher canvas sorting orders first, then what is drawn later. Lays the canvases out first
    // when anything changed (see UiHitList).
    [[nodiscard]] static std::vector<Graphic*> HitAll(Vector2 screen);
    // The pointer id of the mouse.
    static constexpr int kMousePointer = -1;
    // Whether the finger is down this frame over any UI raycast target; for the mouse
    // (kMousePointer), whether it stands over one.
    [[nodiscard]] bool IsPointerOverUi(int pointerId) const;

    void OnActivated() override;
    void OnDeactivated() override;

private:
    struct Pointer {
        PointerEvent event;
        Ref<SceneObject> pressHit;
        Ref<SceneObject> pressed;
        Ref<SceneObject> dragTarget;
    };

    void ProcessTouches();
    void Press(const Touch& touch);
    void Move(Pointer& pointer, Vector2 position);
    void Release(Pointer& pointer, bool canceled);

    std::map<int, Pointer> pointers_;
    int phaseHandler_ = 0;
};

}  // namespace eng

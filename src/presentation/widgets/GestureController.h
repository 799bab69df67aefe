#pragma once
// A plain swipe detector: one swipe per press that moves more than `dragThreshold` from where it
// went down. Phones read the touches: a touch's positions are recorded each frame it moves
// (from the point it moved from), and a touch that ends after moving past the threshold on X or
// Y is a swipe. Elsewhere the mouse: a held button that moves past the threshold is a swipe,
// however long it is held.
#include <vector>

#include "engine/Math.h"
#include "kernel/tasks/Event.h"
#include "platform/ioc/View.h"

namespace presentation {

class GestureController : public ioc::View {
public:
    kernel::Event<> OnSwipeEvent;
    float dragThreshold = 0.05f;

    template <class V>
    void Fields(V& v) {
        v("dragThreshold", dragThreshold);
    }

    GestureController();

    void OnStarted() override;
    void Tick() override;

    void Reset();
    void OnTouchBegin(eng::Vector3 position) { _firstTouchPos = position; }
    void OnTouchMove(eng::Vector3 position);
    void OnTouchEnd(eng::Vector3) { _isDrag = false; }
    void OnDrag() {}
    void OnEndDrag() {}

    // The positions of the touch under way, first to last.
    std::vector<eng::Vector3> touchPositions;

private:
    void ReadTouches();
    void ReadMouse();
    void ReportSwipe();

    eng::Vector3 _firstTouchPos;
    eng::Vector3 _lastTouchPosition;
    bool _isDrag = false;
    bool _isMouseDown = false;
    int trackedFinger_ = -1;  // the finger whose positions are recorded, -1 for none
};

}  // namespace presentation

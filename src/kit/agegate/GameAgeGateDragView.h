#pragma once
// The touch of one age row (or of the roller's background): drags are passed on as they come; a
// click is passed on, with the row's object, only when clicks are enabled and it does not end a
// drag (the engine reports the release's click before the drag's end, and the drag's end clears
// the mark whether a click came or not). Every signal loses its listeners when the view goes.
#include "engine/Behaviour.h"
#include "engine/SceneObject.h"
#include "engine/ui/PointerEvents.h"
#include "platform/ioc/Signal.h"

namespace kit {

class GameAgeGateDragView : public eng::Behaviour,
                            public eng::PointerClickHandler,
                            public eng::BeginDragHandler,
                            public eng::DragHandler,
                            public eng::EndDragHandler {
public:
    bool enableClick = true;
    // The row's age; -1 for the placeholder.
    int targetAge = -1;
    bool haveDraged = false;

    ioc::Signal<eng::SceneObject*> onClickSignal;
    ioc::Signal<eng::PointerEvent> onBeginDragSignal;
    ioc::Signal<eng::PointerEvent> onDragSignal;
    ioc::Signal<eng::PointerEvent> onEndDragSignal;

    template <class V>
    void Fields(V& v) {
        v("enableClick", enableClick);
        v("targetAge", targetAge);
    }

    void OnPointerClick(const eng::PointerEvent& event) override;
    void OnBeginDrag(const eng::PointerEvent& event) override;
    void OnDrag(const eng::PointerEvent& event) override;
    void OnEndDrag(const eng::PointerEvent& event) override;
    void OnDestroyed() override;
};

}  // namespace kit

#pragma once
// Passes chosen pointer events of its object on to actions: methods bound by name in content
// ({"eventID": 4, "callback": {"calls": [...]}}) and listeners added in code, which also get the
// pointer event.
#include <vector>

#include "engine/Behaviour.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/UiAction.h"

namespace eng {

enum class UiEventType {
    PointerDown = 2,
    PointerUp = 3,
    PointerClick = 4,
    BeginDrag = 13,
    Drag = 5,
    EndDrag = 14
};

struct UiTriggerEntry {
    UiEventType eventID = UiEventType::PointerClick;
    UiAction<const PointerEvent&> callback;

    template <class V>
    void Fields(V& v) {
        v("eventID", eventID);
        v("callback", callback);
    }
};

class UiEventTrigger : public Behaviour,
                       public PointerDownHandler,
                       public PointerUpHandler,
                       public PointerClickHandler,
                       public BeginDragHandler,
                       public DragHandler,
                       public EndDragHandler {
public:
    std::vector<UiTriggerEntry> triggers;

    template <class V>
    void Fields(V& v) {
        v("triggers", triggers);
    }

    // Adds a listener to the entry of that event, making the entry when there is none.
    void AddListener(UiEventType type, std::function<void(const PointerEvent&)> listener);

    void OnPointerDown(const PointerEvent& e) override { Fire(UiEventType::PointerDown, e); }
    void OnPointerUp(const PointerEvent& e) override { Fire(UiEventType::PointerUp, e); }
    void OnPointerClick(const PointerEvent& e) override { Fire(UiEventType::PointerClick, e); }
    void OnBeginDrag(const PointerEvent& e) override { Fire(UiEventType::BeginDrag, e); }
    void OnDrag(const PointerEvent& e) override { Fire(UiEventType::Drag, e); }
    void OnEndDrag(const PointerEvent& e) override { Fire(UiEventType::EndDrag, e); }

private:
    void Fire(UiEventType type, const PointerEvent& event) const;
};

}  // namespace eng

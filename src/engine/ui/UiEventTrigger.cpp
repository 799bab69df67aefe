/*
 * Groups listeners by event type and passes each incoming pointer event to the action of every
 * entry of that type, in list order.
 */
#include "engine/ui/UiEventTrigger.h"

namespace eng {

void UiEventTrigger::AddListener(UiEventType type,
                                 std::function<void(const PointerEvent&)> listener) {
    for (UiTriggerEntry& entry : triggers) {
        if (entry.eventID == type) {
            entry.callback.AddListener(std::move(listener));
            return;
        }
    }
    triggers.emplace_back().eventID = type;
    triggers.back().callback.AddListener(std::move(listener));
}

// Content may hold several entries of one type; all of them fire, though AddListener extends only
// the first.
void UiEventTrigger::Fire(UiEventType type, const PointerEvent& event) const {
    // An action may add entries, so each runs from a copy.
    for (size_t i = 0; i < triggers.size(); ++i) {
        if (triggers[i].eventID != type) continue;
        const UiAction<const PointerEvent&> action = triggers[i].callback;
        action.Invoke(event);
    }
}

}  // namespace eng

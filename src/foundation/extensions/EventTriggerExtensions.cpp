#include "foundation/extensions/EventTriggerExtensions.h"

#include <stdexcept>

namespace foundation::EventTriggerExtensions {

void AddTriggertListener(eng::UiEventTrigger* trigger, eng::UiEventType type,
                         std::function<void(const eng::PointerEvent&)> callback) {
    if (!trigger) throw std::invalid_argument("AddTriggertListener needs a trigger");
    if (!callback) throw std::invalid_argument("AddTriggertListener needs a callback");
    eng::UiTriggerEntry& entry = trigger->triggers.emplace_back();
    entry.eventID = type;
    entry.callback.AddListener(std::move(callback));
}

}  // namespace foundation::EventTriggerExtensions

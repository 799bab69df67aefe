#pragma once
// Listening to a UI event trigger from code.
#include <functional>

#include "engine/ui/UiEventTrigger.h"

namespace foundation::EventTriggerExtensions {

// Appends a new entry for `type` whose one listener passes the event on to `callback`; every
// call adds an entry, also when the trigger has one for the type already. A missing trigger or
// callback fails the call (std::invalid_argument).
void AddTriggertListener(eng::UiEventTrigger* trigger, eng::UiEventType type,
                         std::function<void(const eng::PointerEvent&)> callback);

}  // namespace foundation::EventTriggerExtensions

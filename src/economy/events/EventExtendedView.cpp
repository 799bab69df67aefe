/*
 * Turns the state reported by the event service into a single warning line on the console.
 */
#include "economy/events/EventExtendedView.h"

#include "engine/Console.h"

namespace economy {

void EventExtendedView::CheckEvents() {
    if (!eventSystemService) return;
    // The check can have effects: on its way the service may announce an ended event and rebuild
    // its list. With no default case, a new EventDispatch value logs nothing until it gets its own
    // case.
    switch (eventSystemService->CheckEventState()) {
        case EventDispatch::noInternet:
            eng::Console::LogWarning("EventExtendedView No Internet Available");
            break;
        case EventDispatch::showCurrent:
            eng::Console::LogWarning("EventExtendedView Show Current Available");
            break;
        case EventDispatch::showAvailable:
            eng::Console::LogWarning("EventExtendedView Show Available events");
            break;
        case EventDispatch::noEvents:
            eng::Console::LogWarning("EventExtendedView No Events Available");
            break;
        case EventDispatch::requestFailed:
            eng::Console::LogWarning("EventExtendedView Request to server failed");
            break;
    }
}

}  // namespace economy

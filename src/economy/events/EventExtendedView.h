#pragma once
// The state check of an events screen: logs, as a warning, what the screen should show.
#include <memory>

#include "economy/events/EventSystemService.h"
#include "presentation/views/GameView.h"

namespace economy {

class EventExtendedView : public presentation::GameView {
public:
    template <class I>
    void Inject(I& in) {
        GameView::Inject(in);
        in(eventSystemService);
    }

    std::shared_ptr<EventSystemService> eventSystemService;

    // A button's action.
    void CheckEvents();
};

}  // namespace economy

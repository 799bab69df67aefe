#pragma once
// The reward button: reward schedules run on the server clock, so coming back to the game asks
// the server for its time again before the button's timers are read.
#include <memory>

#include "kernel/interfaces/IGameClock.h"
#include "presentation/views/GameView.h"

namespace economy {

class RewardButtonView : public presentation::GameView {
public:
    template <class I>
    void Inject(I& in) {
        GameView::Inject(in);
        in(serverTime_);
    }
    void OnAppPaused(bool paused) override;

private:
    std::shared_ptr<kernel::IGameClock> serverTime_;
};

}  // namespace economy

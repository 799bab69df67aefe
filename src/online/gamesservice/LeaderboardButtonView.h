#pragma once
// The leaderboard button (see GamesServiceButtonView): opens the platform's leaderboard.
#include <memory>

#include "online/gamesservice/GamesServiceSignals.h"
#include "presentation/sound/GamesServiceButtonView.h"

namespace online {

class LeaderboardButtonView : public presentation::GamesServiceButtonView {
public:
    template <class I>
    void Inject(I& in) {
        GamesServiceButtonView::Inject(in);
        in(requestShowLeaderboardSignal);
    }
    void OnClick();

    std::shared_ptr<RequestShowLeaderboardSignal> requestShowLeaderboardSignal;
};

}  // namespace online

#pragma once
// The leaderboard button: opens the platform's leaderboard when signed in; otherwise starts the
// forced sign-in, and only for a player the age gate allows. Without a connection it shows the
// no-connection dialog. A main view; its OnClick is bound in content.
#include <memory>

#include "kernel/interfaces/IGcGpgsService.h"
#include "kernel/interfaces/ISocialServices.h"
#include "online/gamesservice/GamesServiceSignals.h"
#include "online/network/NetworkCheck.h"
#include "presentation/sound/SoundManager.h"
#include "presentation/views/MainView.h"

namespace online {

class LeaderboardButtonView : public presentation::MainView {
public:
    template <class I>
    void Inject(I& in) {
        MainView::Inject(in);
        in(socialService);
        in(networkCheck);
        in(soundManager);
        in(requestShowLeaderboardSignal);
    }
    void OnClick();

    std::shared_ptr<kernel::ISocialService> socialService;
    std::shared_ptr<NetworkCheck> networkCheck;
    std::shared_ptr<presentation::SoundManager> soundManager;
    std::shared_ptr<RequestShowLeaderboardSignal> requestShowLeaderboardSignal;
    // The age gate; the installed games service unless set.
    kernel::IGcGpgsService* gamesService = nullptr;
};

}  // namespace online

#pragma once
// Base of the buttons that open a screen of the platform games service (achievements,
// leaderboards). A click plays the button sound; without a connection it shows the
// no-connection dialog; signed in, it opens the screen; signed out, it starts the sign-in (on iOS
// with the no-service dialog), never for a player the age gate keeps out. A main view; the
// subclass's OnClick is bound in content.
#include <functional>
#include <memory>
#include <string>

#include "kernel/interfaces/IGcGpgsService.h"
#include "kernel/interfaces/INetworkStatus.h"
#include "kernel/interfaces/ISocialServices.h"
#include "presentation/sound/SoundManager.h"
#include "presentation/views/MainView.h"

namespace presentation {

class GamesServiceButtonView : public MainView {
public:
    template <class I>
    void Inject(I& in) {
        MainView::Inject(in);
        in(socialService);
        in(networkCheck);
        in(soundManager);
    }

    std::shared_ptr<kernel::ISocialService> socialService;
    std::shared_ptr<kernel::INetworkStatus> networkCheck;
    std::shared_ptr<SoundManager> soundManager;
    // The age gate; the installed games service unless set.
    kernel::IGcGpgsService* gamesService = nullptr;

protected:
    // `name` starts the log lines ("LeaderBoardButton"); `openScreen` sends the screen's request.
    void Click(const std::string& name, const std::function<void()>& openScreen);
};

}  // namespace presentation

/*
 * Takes a click through a chain of early exits: connection, existing sign-in, age gate, then the
 * sign-in itself. The sound manager may be null, but the network and social services are used
 * unchecked.
 */
#include "presentation/sound/GamesServiceButtonView.h"

#include "engine/App.h"
#include "engine/Console.h"
#include "presentation/sound/SoundMapping.h"

namespace presentation {

void GamesServiceButtonView::Click(const std::string& name,
                                   const std::function<void()>& openScreen) {
    eng::Console::Log(name + ".OnClick");
    if (soundManager)
        soundManager->PlaySound(SoundMapping::Map().GeneralButtonClick, SoundLayer::Main);
    if (!networkCheck->HasInternetConnection()) {
        networkCheck->ShowNoConnectionPopup();
        return;
    }
    eng::Console::Log("PassedConnectionCheck");
    if (socialService->IsAuthenticated()) {
        eng::Console::Log(name + ".IsAuthenticated");
        openScreen();
        return;
    }
    // Bound by reference, so an explicitly set gate wins over the installed one without copying
    // either.
    const kernel::IGcGpgsService& gate =
        gamesService ? *gamesService : kernel::IGcGpgsService::Current();
    if (!gate.IsGcGpgsAllowed()) {
        // A child is never signed in, not even from these buttons.
        eng::Console::Log(name + ": sign-in not allowed by the age gate");
        return;
    }
    // The screen is not opened on this path; a later click does that once the player is
    // authenticated.
    socialService->Authenticate();
    if (eng::App::Platform() == "IPhonePlayer") networkCheck->ShowNoSocialServicePopup();
}

}  // namespace presentation

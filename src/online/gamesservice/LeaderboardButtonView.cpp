#include "online/gamesservice/LeaderboardButtonView.h"

#include "engine/App.h"
#include "engine/Console.h"
#include "presentation/sound/SoundMapping.h"

namespace online {

void LeaderboardButtonView::OnClick() {
    eng::Console::Log("LeaderBoardButton.OnClick");
    if (soundManager) {
        soundManager->PlaySound(presentation::SoundMapping::Map().GeneralButtonClick,
                                presentation::SoundLayer::Main, false);
    }
    if (!networkCheck->HasInternetConnection()) {
        networkCheck->ShowNoConnectionPopup();
        return;
    }
    eng::Console::Log("PassedConnectionCheck");
    if (socialService->IsAuthenticated()) {
        eng::Console::Log("LeaderBoardButton.IsAuthenticated");
        requestShowLeaderboardSignal->Dispatch();
        return;
    }
    const kernel::IGcGpgsService& gate =
        gamesService ? *gamesService : kernel::IGcGpgsService::Current();
    if (!gate.IsGcGpgsAllowed()) {
        // A child is never signed in, not even from this button.
        eng::Console::Log("LeaderBoardButton: sign-in not allowed by the age gate");
        return;
    }
    socialService->Authenticate();
    if (eng::App::Platform() == "IPhonePlayer") networkCheck->ShowNoSocialServicePopup();
}

}  // namespace online

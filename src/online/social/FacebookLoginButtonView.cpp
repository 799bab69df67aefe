/*
 * Finds the button on its own scene object, sets its look from the login flag, and starts a login
 * when Login is called and one is still needed. Registration and OnLogin share UpdateUIAfterLogin,
 * so both apply the same two settings.
 */
#include "online/social/FacebookLoginButtonView.h"

#include "engine/Console.h"
#include "engine/SceneObject.h"

namespace online {

void FacebookLoginButtonView::OnRegister() {
    MainView::OnRegister();
    // Has to be set before UpdateUIAfterLogin runs, which returns early while the reference is
    // empty.
    button_ = eng::Ref<eng::Button>(Owner()->GetComponent<eng::Button>());
    if (_isLoggedIn) {
        UpdateUIAfterLogin();
    } else {
        UpdateUIBeforeLogin();
    }
}

void FacebookLoginButtonView::UpdateUIAfterLogin() {
    eng::Button* button = button_.Get();
    if (!button) return;
    // Hiding wins when both flags are set: the object is switched off and interactable stays as it
    // was.
    if (HideAfterLogin) {
        button->Owner()->SetActive(false);
    } else if (DisableAfterLogin) {
        button->interactable = false;
    }
}

void FacebookLoginButtonView::OnLogin(SocialNetwork /*network*/) { UpdateUIAfterLogin(); }

bool FacebookLoginButtonView::IsLoggedInAndVerified() {
    const bool loggedIn = socialNetwork && socialNetwork->IsLoggedIn();
    const std::string userId = socialNetwork ? socialNetwork->UserId() : std::string();
    const std::string stored = socialStateModel ? socialStateModel->GetFacebookId() : std::string();
    eng::Console::Log(std::string("socialNetwork.IsLoggedIn? ") + (loggedIn ? "True" : "False") +
                      ", user id: " + userId);
    eng::Console::Log("socialStateModel.GetState().facebookId? " + stored);
    // A missing service or model reads as an empty id, so two empty ids can match; the login flag
    // must hold as well.
    return loggedIn && stored == userId;
}

void FacebookLoginButtonView::Login() {
    if (IsLoggedInAndVerified()) {
        eng::Console::Log("already logged in");
        return;
    }
    if (socialNetwork) socialNetwork->Login();
}

}  // namespace online

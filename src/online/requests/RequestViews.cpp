/*
 * Decides at registration whether the request button's object stays active, and after that changes
 * the button's look only through ShowButton. Whether a request is open is asked of the manager
 * each time, not remembered here. The invite button keeps no state either and asks the network for
 * its login on each click.
 */
#include "online/requests/RequestViews.h"

#include "engine/Console.h"
#include "engine/SceneObject.h"
#include "engine/ui/Graphic.h"

namespace online {

void SendRequestView::OnRegister() {
    MainView::OnRegister();
    const bool online = networkCheck && networkCheck->HasInternetConnection();
    const bool signedIn = socialService && socialService->IsAuthenticated();
    // The empty check has to come before front(), which is undefined on an empty vector.
    if (!online || !signedIn ||
        (!friendID.empty() && requestManager->IsPlayerID(friendID.front()))) {
        Owner()->SetActive(false);
        return;
    }
    ShowButton(!AlreadySent());
}

bool SendRequestView::AlreadySent() {
    return !friendID.empty() && requestManager->HasOpenRequest(friendID.front(), requestType);
}

void SendRequestView::ShowButton(bool available) {
    eng::Button* button = sendRequestButton.Get();
    if (!button) return;
    button->interactable = available;
    if (auto* image = button->GetComponent<eng::Image>()) {
        image->sprite = available ? requestAvailable : requestSent;
    }
}

void SendRequestView::OnClick() {
    // Asked again because the table may have changed since registration.
    if (friendID.empty() || AlreadySent()) return;
    (void)requestManager->SendRequest(friendID, requestType);
    ShowButton(false);
    eng::Console::Log("<b>RequestManagerView:</b> SendRequest fired!");
}

void InviteFriendsButtonView::OnClick() {
    if (socialNetwork->IsLoggedIn()) {
        socialNetwork->InviteFriends();
        return;
    }
    eng::Console::Log(
        "InviteFriendsButtonView - User not authenticated to social network, attempting to log "
        "in");
    socialNetwork->Login();
}

}  // namespace online

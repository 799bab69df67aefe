/*
 * Answers a press of the multiplayer button from the last known connection state, without waiting
 * for a new ping.
 */
#include "online/multiplayer/MultiplayerViews.h"

namespace online {

void MultiplayerButtonView::OnClick() {
    if (networkCheck->HasInternetConnection()) {
        requestMultiplayerMatchSignal->Dispatch();
    } else {
        networkCheck->ShowNoConnectionPopup();
    }
}

}  // namespace online

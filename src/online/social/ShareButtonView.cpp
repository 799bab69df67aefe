/*
 * Checks the connection first and ends the click with the dialog when there is none, so the share
 * service is called only after that check passes.
 */
#include "online/social/ShareButtonView.h"

#include "engine/App.h"
#include "engine/Console.h"

namespace online {

void ShareButtonView::OnClick() {
    eng::Console::Log(Tag() + ": OnClick");
    if (!networkCheck->HasInternetConnection()) {
        networkCheck->ShowNoConnectionPopup();
        return;
    }
    const data::GeneralParameterConfigModel& parameters = *generalParameterConfigModel;
    // Any platform name other than IPhonePlayer takes the Google Play key.
    const char* store =
        eng::App::Platform() == "IPhonePlayer" ? "iOSAppStoreUrl" : "GooglePlayAppStoreUrl";
    shareService->ShareWithImage(
        parameters.GetString("ShareSubject", ""), parameters.GetString("ShareBodyText", ""),
        parameters.GetString(store, ""), parameters.GetString("ShareHeadLine", ""));
}

}  // namespace online

/*
 * Opens the more-apps location and holds the command until that location closes. The show callback
 * records whether it hid banners, and the close callback uses that record to decide whether to
 * request them again.
 */
#include "publishing/ads/ShowAppShelfCommand.h"

#include "engine/Console.h"
#include "foundation/log/CoreLogger.h"
#include "publishing/ads/AdAudienceGate.h"

namespace publishing {

void ShowAppShelfCommand::Execute() {
    foundation::CoreLogger::LogDebug("ShowAppShelfCommand",
                                     "ShowAppShelfCommand : Attempting to show app shelf");
    if (!AdsAllowedForAudience(audience, "ShowAppShelfCommand")) return;
    if (!locationManager->IsReady(kernel::ApplicationLocation::MoreApps)) {
        eng::Console::LogWarning(
            "ShowAppShelfCommand - Will not show app shelf, location not ready");
        return;
    }
    // The callbacks use this command after Execute returns, so it must be held first.
    Retain();
    handle_ = locationManager->Get(kernel::ApplicationLocation::MoreApps);
    // Attached before Open, so a close raised during opening is not missed.
    handle_->Closed()->AddOnce(this, &ShowAppShelfCommand::HandleCloseResult);
    handle_->Open([this](const kernel::LocationResult& r) { HandleShowResult(r); }, -1);
}

void ShowAppShelfCommand::HandleShowResult(const kernel::LocationResult& result) {
    if (!result.success || !bannerAds->IsShowing()) return;
    (void)bannerAds->Hide();
    // Stays false if no banners were showing, so closing does not bring up new ones.
    bannersWereShown = true;
}

void ShowAppShelfCommand::HandleCloseResult(const kernel::LocationResult& /*result*/) {
    if (bannersWereShown) requestBannersSignal->Dispatch();
    Release();  // last use of this command
}

}  // namespace publishing

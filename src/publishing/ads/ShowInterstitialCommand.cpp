/*
 * Opens an interstitial location and reports its progress through two signals, shown and then
 * done. Refused requests send the same pair synchronously, while accepted ones hold the command
 * until the close callback.
 */
#include "publishing/ads/ShowInterstitialCommand.h"

#include "engine/Console.h"
#include "publishing/ads/AdAudienceGate.h"

namespace publishing {

void ShowInterstitialCommand::Execute() {
    // Filled in before the readiness check and the failed result, which both use it.
    if (!location) location = kernel::ApplicationLocation::SceneTransitions;
    eng::Console::Log("Attempting to show Interstitial");
    const bool allowed = AdsAllowedForAudience(audience, "ShowInterstitialCommand");
    if (!allowed || !locationManager->IsReady(location)) {
        kernel::LocationResult failed;
        failed.location = location;
        failed.message = allowed ? "location not ready" : "no age chosen";
        // Same order as a real show; nothing was retained yet, so this path must not call Release.
        OnInterstitialShowResult(failed);
        interstitialDoneSignal->Dispatch(failed);
        return;
    }
    Retain();
    handle_ = locationManager->Get(location);
    handle_->Closed()->AddOnce(this, &ShowInterstitialCommand::OnInterstitialCloseResult);
    handle_->Open([this](const kernel::LocationResult& r) { OnInterstitialShowResult(r); }, -1);
}

void ShowInterstitialCommand::OnInterstitialShowResult(const kernel::LocationResult& result) {
    eng::Console::Log(std::string("OnLocationResult:") + (result.success ? "True" : "False"));
    interstitialShownSignal->Dispatch(result);
}

void ShowInterstitialCommand::OnInterstitialCloseResult(const kernel::LocationResult& result) {
    // Dispatched before Release, since the command may be gone afterwards.
    interstitialDoneSignal->Dispatch(result);
    Release();  // last use of this command
}

}  // namespace publishing

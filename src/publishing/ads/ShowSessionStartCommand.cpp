/*
 * Tries the session-start location and requests banners when the attempt ends. The location's
 * close event and a fallback timer race to end it; both lead to OnLocationClosed, where the first
 * arrival wins. The show result is only logged and does not end the attempt.
 */
#include "publishing/ads/ShowSessionStartCommand.h"

#include <string>

#include "engine/Console.h"
#include "engine/Prefs.h"
#include "publishing/ads/AdAudienceGate.h"

namespace publishing {

namespace {
std::string TrueFalse(bool value) { return value ? "True" : "False"; }
}  // namespace

void ShowSessionStartCommand::Execute() {
    eng::Console::Log("ShowSessionStartCommand: Attempting to show start if available");
    const bool onFirst = generalParameters->GetBool(kShowOnFirstSession, true);
    eng::Console::Log("ShowSessionStartOnFirstSession :" + TrueFalse(onFirst));
    // A missing count reads as 1, so it is treated as the first launch.
    const int launches = eng::Prefs::GetInt("TimesLaunched", 1);
    eng::Console::Log("App Launch count : " + std::to_string(launches));
    if (launches <= 1 && !onFirst) {
        eng::Console::Log("ShowSessionStartCommand: skipping show in first game session");
        return;
    }
    if (!AdsAllowedForAudience(audience, "ShowSessionStartCommand")) return;
    Retain();
    handle_ = locationManager->Get(kernel::ApplicationLocation::AppLoaded);
    handle_->Closed()->AddOnce(this, &ShowSessionStartCommand::OnLocationClosed);
    const float timeOut = generalParameters->GetFloat(kTimeOut, kDefaultTimeOut);
    // The default wait is 10 + 5 = 15 s; a time-out of -1 is raised to 0 and gives 5 s.
    routineRunner->StartRoutine(GiveUpAfter(std::max(timeOut, 0.0f) + kSilentHandleGrace));
    handle_->Open([this](const kernel::LocationResult& r) { OnLocationResult(r); }, timeOut);
}

eng::Routine ShowSessionStartCommand::GiveUpAfter(float seconds) {
    const std::weak_ptr<bool> alive = alive_;
    co_yield eng::RealSeconds{seconds};
    // The weak pointer is tested first: if the command is gone, reading ended_ would touch freed
    // memory.
    if (alive.expired() || ended_) co_return;
    eng::Console::LogWarning("ShowSessionStartCommand - the SessionStart location never answered");
    kernel::LocationResult failed;
    failed.location = kernel::ApplicationLocation::AppLoaded;
    OnLocationClosed(failed);
}

void ShowSessionStartCommand::OnLocationResult(const kernel::LocationResult& result) {
    eng::Console::Log("ShowSessionStartCommand - result: " + TrueFalse(result.success));
}

void ShowSessionStartCommand::OnLocationClosed(const kernel::LocationResult& /*result*/) {
    // Without this guard a close and the timer could both request banners and release the command
    // twice.
    if (ended_) return;
    ended_ = true;
    // Drops the listener before the command is released, so a late close cannot call into it.
    handle_->Closed()->RemoveListeners(this);
    eng::Console::Log("ShowSessionStartCommand - SessionStart Location closed");
    ShowBanners();
}

void ShowSessionStartCommand::ShowBanners() {
    eng::Console::Log(
        "ShowSessionStartCommand - after attempt to show session start, requesting banners to "
        "show");
    requestBannersSignal->Dispatch();
    Release();  // last use of this command
}

}  // namespace publishing

/*
 * Drives the ad services and turns their answers into row results. Init reads each readiness flag
 * once and hands it over as a fixed bool, so a row that starts out not ready stays so until the
 * suite is built again. Most cases wait on a promise, whose rejection becomes a Failure; the
 * interstitial instead goes out through one signal and comes back through another.
 */
#include "devtools/suites/PublishingTestSuite.h"

namespace devtools {

void PublishingTestSuite::Init() {
    using kernel::ApplicationLocation;
    // IsReady runs here, while the list is being built, and not when the button is pressed; the
    // bool overload of AddTest stores only its answer.
    AddTest([this](TestResultCallback cb) { TestShowSessionStart(cb); }, "Show Session Start", "",
            locationManager->IsReady(ApplicationLocation::AppLoaded),
            "Session Start location is not ready");
    AddTest([this](TestResultCallback cb) { TestShowRewardedAds(cb); }, "Show Rewarded Ads", "",
            rewardedAds->IsAdReady(), "Rewarded ads are not ready");
    AddTest([this](TestResultCallback cb) { TestShowInterstitial(cb); }, "Show Interstitial", "",
            locationManager->IsReady(ApplicationLocation::SceneTransitions),
            "Scene Transitions location is not ready");
    // Read once so that the show and hide rows agree on whether banners are active.
    const bool bannersActive = bannerAds->IsActive();
    AddTest([this](TestResultCallback cb) { TestShowBanners(cb); }, "Show Banners", "",
            bannersActive, "Banner ads are not active");
    AddTest([this](TestResultCallback cb) { TestHideBanners(cb); }, "Hide Banners", "",
            bannersActive, "Banner ads are not active");
    AddTest([this](TestResultCallback cb) { TestMoreApps(cb); }, "MoreApps", "",
            locationManager->IsReady(ApplicationLocation::MoreApps),
            "More apps location is not ready");
}

void PublishingTestSuite::TestShowSessionStart(const TestResultCallback& callback) {
    // A resolved promise isn't yet a success: result.success decides. An empty message gives plain
    // "Failed to show", while "no fill" would give "Failed to show: no fill".
    locationManager->Show(kernel::ApplicationLocation::AppLoaded)
        .Done(
            [callback](const kernel::LocationResult& result) {
                callback(TestCaseResult::CreateFromCondition(
                    result.success, "Successfully shown",
                    result.message.empty() ? "Failed to show"
                                           : "Failed to show: " + result.message));
            },
            FailOnRejection(callback));
}

void PublishingTestSuite::TestShowRewardedAds(const TestResultCallback& callback) {
    // The promise can resolve with false, which is a Failure just as a rejection is, but with a
    // fixed text instead of the error's.
    rewardedAds->ShowAd().Done(
        [callback](bool shown) {
            callback(
                TestCaseResult::CreateFromCondition(shown, "Successfully shown", "Failed to show"));
        },
        FailOnRejection(callback));
}

void PublishingTestSuite::TestShowInterstitial(const TestResultCallback& callback) {
    // The listener holds only the callback, which outlives the suite's view safely.
    interstitialDoneSignal->AddOnce([callback](const kernel::LocationResult& result) {
        callback(TestCaseResult::CreateFromCondition(result.success, "Successfully shown",
                                                     "Failed to show"));
    });
    requestInterstitialSignal->Dispatch(nullptr);
}

void PublishingTestSuite::TestShowBanners(const TestResultCallback& callback) {
    // The promise carries no value, so resolving alone counts as success.
    bannerAds->Show().Done(
        [callback] {
            callback(TestCaseResult::Create(TestCaseResultCode::Success, "Successfully shown"));
        },
        FailOnRejection(callback));
}

void PublishingTestSuite::TestHideBanners(const TestResultCallback& callback) {
    bannerAds->Hide().Done(
        [callback] {
            callback(TestCaseResult::Create(TestCaseResultCode::Success, "Successfully hidden"));
        },
        FailOnRejection(callback));
}

void PublishingTestSuite::TestMoreApps(const TestResultCallback& callback) {
    // Readiness is asked afresh here, so this result can differ from the flag Init stored. It
    // speaks of availability and not of whether the shelf opened.
    callback(TestCaseResult::CreateFromCondition(
        locationManager->IsReady(kernel::ApplicationLocation::MoreApps), "More Apps Available",
        "More Apps Unavailable"));
    requestAppShelfSignal->Dispatch();
}

}  // namespace devtools

#include "devtools/suites/PublishingTestSuite.h"

namespace devtools {

void PublishingTestSuite::Init() {
    using kernel::ApplicationLocation;
    AddTest([this](TestResultCallback cb) { TestShowSessionStart(cb); }, "Show Session Start", "",
            locationManager->IsReady(ApplicationLocation::AppLoaded),
            "Session Start location is not ready");
    AddTest([this](TestResultCallback cb) { TestShowRewardedAds(cb); }, "Show Rewarded Ads", "",
            rewardedAds->IsAdReady(), "Rewarded ads are not ready");
    const bool bannersActive = bannerAds->IsActive();
    AddTest([this](TestResultCallback cb) { TestShowBanners(cb); }, "Show Banners", "",
            bannersActive, "Banner ads are not active");
    AddTest([this](TestResultCallback cb) { TestHideBanners(cb); }, "Hide Banners", "",
            bannersActive, "Banner ads are not active");
}

void PublishingTestSuite::TestShowSessionStart(const TestResultCallback& callback) {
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
    rewardedAds->ShowAd().Done(
        [callback](bool shown) {
            callback(
                TestCaseResult::CreateFromCondition(shown, "Successfully shown", "Failed to show"));
        },
        FailOnRejection(callback));
}

void PublishingTestSuite::TestShowBanners(const TestResultCallback& callback) {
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

}  // namespace devtools

#pragma once
// The publisher's ads: the session-start location, a rewarded video, an interstitial, the banners
// and the app shelf. Whether each was ready is taken when the suite is built.
#include <memory>

#include "devtools/suites/TestSuite.h"
#include "kernel/interfaces/IAdServices.h"
#include "kernel/interfaces/ILocationManager.h"
#include "publishing/ads/AdSignals.h"

namespace devtools {

class PublishingTestSuite : public TestSuite {
public:
    std::shared_ptr<kernel::IRewardedAds> rewardedAds;
    std::shared_ptr<kernel::ILocationManager> locationManager;
    std::shared_ptr<kernel::IBannerAds> bannerAds;
    std::shared_ptr<publishing::RequestAppShelfSignal> requestAppShelfSignal;
    std::shared_ptr<publishing::RequestInterstitialSignal> requestInterstitialSignal;
    std::shared_ptr<publishing::InterstitialDoneSignal> interstitialDoneSignal;

    template <class I>
    void Inject(I& in) {
        TestSuite::Inject(in);
        in(rewardedAds);
        in(locationManager);
        in(bannerAds);
        in(requestAppShelfSignal);
        in(requestInterstitialSignal);
        in(interstitialDoneSignal);
    }
    std::string Name() const override { return "PublishingTestSuite"; }

    // Opens the "sessionStart" location and reports how it ended.
    void TestShowSessionStart(const TestResultCallback& callback);
    void TestShowRewardedAds(const TestResultCallback& callback);
    // Reports the next interstitial that ends, whichever location it was for.
    void TestShowInterstitial(const TestResultCallback& callback);
    void TestShowBanners(const TestResultCallback& callback);
    void TestHideBanners(const TestResultCallback& callback);
    // Reports whether the app shelf is ready, then requests it either way.
    void TestMoreApps(const TestResultCallback& callback);

protected:
    void Init() override;
};

}  // namespace devtools

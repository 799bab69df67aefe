#pragma once
// The publisher's ads: the session-start location, a rewarded video and the banners. Whether each
// was ready is taken when the suite is built.
#include <memory>

#include "devtools/suites/TestSuite.h"
#include "kernel/interfaces/IAdServices.h"
#include "kernel/interfaces/ILocationManager.h"

namespace devtools {

class PublishingTestSuite : public TestSuite {
public:
    std::shared_ptr<kernel::IRewardedAds> rewardedAds;
    std::shared_ptr<kernel::ILocationManager> locationManager;
    std::shared_ptr<kernel::IBannerAds> bannerAds;

    template <class I>
    void Inject(I& in) {
        TestSuite::Inject(in);
        in(rewardedAds);
        in(locationManager);
        in(bannerAds);
    }
    std::string Name() const override { return "PublishingTestSuite"; }

    // Opens the "sessionStart" location and reports how it ended.
    void TestShowSessionStart(const TestResultCallback& callback);
    void TestShowRewardedAds(const TestResultCallback& callback);
    void TestShowBanners(const TestResultCallback& callback);
    void TestHideBanners(const TestResultCallback& callback);

protected:
    void Init() override;
};

}  // namespace devtools

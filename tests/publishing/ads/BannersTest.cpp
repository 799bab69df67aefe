// Banners: the provider's shared show promise and state over the hub's events, the banner's share
// of the screen (0 for an unknown screen), the element lifted above it, and the show command.
#include <gtest/gtest.h>

#include <cmath>

#include "AdsFixture.h"
#include "engine/gfx/Screen.h"
#include "kernel/services/null/NullAdServices.h"
#include "platform/ioc/Context.h"
#include "publishing/ads/AdjustToBannersHeightView.h"
#include "publishing/ads/ShowBannersCommand.h"
#include "publishing/ads/YOxaBannerAdsProvider.h"
#include "publishing/yoxa/YoxaEventSystem.h"

namespace adstest {
namespace {

using publishing::YoxaEventSystem;

// Accepts every show but never reports one through the hub, so banners count as shown only when a
// test fires onBannerShown itself.
class ScriptedBanners : public publishing::IYoxaBanners {
public:
    bool Setup() override { return true; }
    void Hide() override { ++hides; }
    bool Show() override {
        ++shows;
        return true;
    }
    float GetAdHeight() override { return height; }
    bool IsBlockingViewNeeded() override { return false; }
    bool IsActive() override { return true; }
    bool IsAlignedToTop() override { return false; }
    float height = 50;
    int shows = 0, hides = 0;
};

class Banners : public AdsFixture {
protected:
    // The scripted service is in place before Init runs. The portrait screen of 1080 by 1920 at
    // 320 dpi fixes the numbers the tests expect: a banner height of 50 covers 100 of the 1920
    // pixels.
    Banners() {
        provider->bannerService.service = service;
        provider->Init();
        Injection().Bind<kernel::IBannerAds>().ToValue(
            std::static_pointer_cast<kernel::IBannerAds>(provider));
        eng::Screen::SetSize(1080, 1920);
        eng::Screen::SetDpi(320);
    }
    // The screen's size and density are static and outlive the fixture, so they are put back here.
    // This also undoes the density of 0 that one test sets.
    ~Banners() override {
        eng::Screen::SetSize(1920, 1080);
        eng::Screen::SetDpi(320);
    }

    // Both objects are built by these initialisers before the constructor's body runs, so the body
    // can use them although they are declared below it.
    std::shared_ptr<ScriptedBanners> service = std::make_shared<ScriptedBanners>();
    std::shared_ptr<publishing::YOxaBannerAdsProvider> provider =
        std::make_shared<publishing::YOxaBannerAdsProvider>();
};

TEST_F(Banners, AnElementIsLiftedByTheBannersHeightWhileTheyShowAndPutBackAfter) {
    // At this density the height counts double: 2 * 50 = 100 pixels of 1920, a share of about
    // 0.052.
    EXPECT_NEAR(provider->GetAdHeightInPercentage(), 2.0f * 50 / 1920, 1e-6);
    eng::SceneObject* element = eng::SceneObject::Create("PlayButton");
    element->GetTransform().SetParent(&Host().GetTransform());
    // The x of 10 is there to show that the lift moves y alone. The y of 100 should become 200,
    // lifted by the same 100 pixels as in the share above.
    element->GetTransform().SetPosition({10, 100, 0});
    element->AddComponent<publishing::AdjustToBannersHeightView>();
    // A frame passes with the view attached and no banner shown, so the unchanged y shows that
    // attaching the view lifts nothing by itself.
    engine.RunFrames(1);
    EXPECT_FLOAT_EQ(element->GetTransform().Position().y, 100);
    // No frame runs between the event and the checks, so both the provider's state and the lift
    // have to change while the event is being delivered.
    YoxaEventSystem::Instance()->onBannerShown();
    EXPECT_TRUE(provider->IsShowing());
    EXPECT_NEAR(element->GetTransform().Position().y, 200, 0.01);
    EXPECT_FLOAT_EQ(element->GetTransform().Position().x, 10);
    YoxaEventSystem::Instance()->onBannerHidden();
    EXPECT_FALSE(provider->IsShowing());
    EXPECT_FLOAT_EQ(element->GetTransform().Position().y, 100);
}

TEST_F(Banners, TwoShowsBeforeTheBannersAppearShareOnePromiseSettledOnce) {
    int settled = 0;
    provider->Show().Then([&] { ++settled; });
    provider->Show().Then([&] { ++settled; });
    // The SDK is asked on both calls; what the callers share is the promise, not the request.
    EXPECT_EQ(service->shows, 2);
    EXPECT_EQ(settled, 0);
    YoxaEventSystem::Instance()->onBannerShown();
    EXPECT_EQ(settled, 2);
    // A repeated event finds nothing left to settle. If it settled the old promise again, the
    // count would pass 2.
    YoxaEventSystem::Instance()->onBannerShown();
    EXPECT_EQ(settled, 2);
    int later = 0;
    provider->Show().Then([&] { ++later; });
    EXPECT_EQ(later, 0) << "a new promise after the banners appeared";
}

TEST_F(Banners, AnUnknownScreenDensityGivesAShareOfZeroNotNaN) {
    eng::Screen::SetDpi(0);  // the engine's reading of a density it does not know
    const float share = provider->GetAdHeightInPercentage();
    // NaN is unequal to everything, so the comparison with 0 below would fail on it too; this
    // check makes the failure name its cause.
    EXPECT_FALSE(std::isnan(share));
    EXPECT_EQ(share, 0);
}

TEST_F(Banners, TheShowCommandShowsOnlyActiveBannersForAPlayerWithAnAge) {
    context->Commands()
        .Bind<publishing::RequestBannersSignal>()
        .To<publishing::ShowBannersCommand>();
    Get<publishing::RequestBannersSignal>()->Dispatch();
    EXPECT_EQ(service->shows, 1);
    // An age of -1 means that none has been chosen yet. The banners are still active, so the count
    // staying at 1 is due to the age alone.
    audience->age = -1;
    Get<publishing::RequestBannersSignal>()->Dispatch();
    EXPECT_EQ(service->shows, 1);
    // The null provider: one line, nothing shown.
    (void)Injection().Unbind<kernel::IBannerAds>();
    Injection().Bind<kernel::IBannerAds>().To<kernel::NullBannerAds>().ToSingleton();
    // The age is still -1 at this dispatch, so the expected line does not depend on an age having
    // been chosen.
    Get<publishing::RequestBannersSignal>()->Dispatch();
    EXPECT_TRUE(console.Contains("ShowBannersCommand - Banners Active: False"));
}

TEST_F(Banners, WithoutAnSdkBannerServiceTheProviderIsInactiveAndItsPromisesWait) {
    // This provider is separate from the fixture's and is never given a service, so its queries
    // have to fall back to false and 0 instead of reaching through a null pointer.
    publishing::YOxaBannerAdsProvider bare;
    bare.Init();
    EXPECT_EQ(bare.bannerService.Get(), nullptr);
    EXPECT_FALSE(bare.IsActive());
    EXPECT_FALSE(bare.IsAlignedToTop());
    EXPECT_EQ(bare.GetAdHeight(), 0);
    EXPECT_EQ(bare.GetAdHeightInPercentage(), 0);
    // With no service there is nobody to report a show or a hide, so the promises stay pending and
    // are neither resolved nor rejected.
    EXPECT_TRUE(bare.Show().IsPending());
    EXPECT_TRUE(bare.Hide().IsPending());
}

}  // namespace
}  // namespace adstest

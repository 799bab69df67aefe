// More apps: the stand's command (banners hidden while it shows and asked for again after), the
// framework's button (re-checks after registering, other locations' closes, focus with a
// connection), and the kit's button's icons.
#include <gtest/gtest.h>

#include "AdsFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "kernel/interfaces/INetworkStatus.h"
#include "publishing/ads/MoreAppsButtonView.h"
#include "publishing/ads/ShowAppShelfCommand.h"

namespace adstest {
namespace {

using kernel::ApplicationLocation;

// Stands in for the banner provider: a test sets whether banners are showing and reads how often
// they were hidden. Hide leaves the showing flag alone, so the flag keeps the value a test gave
// it.
class CountingBanners : public kernel::IBannerAds {
public:
    std::shared_ptr<kernel::BannerAdsShownSignal> bannerAdsShownSignal() override { return s_; }
    std::shared_ptr<kernel::BannerAdsHiddenSignal> bannerAdsHiddenSignal() override { return s_; }
    std::shared_ptr<kernel::BannerAdsWillDisplaySignal> bannerAdsWillDisplaySignal() override {
        return s_;
    }
    std::shared_ptr<kernel::BannerAdsClosedSignal> bannerAdsClosedSignal() override { return s_; }
    bool IsShowing() override { return showing; }
    ioc::Promise<> Show() override { return {}; }
    ioc::Promise<> Hide() override {
        ++hides;
        return {};
    }
    bool IsAlignedToTop() override { return false; }
    float GetAdHeight() override { return 0; }
    float GetAdHeightInPercentage() override { return 0; }
    bool IsActive() override { return true; }
    bool showing = false;
    int hides = 0;

private:
    // One object answers for all four signals, so a listener to one would hear a dispatch of any
    // other. The tests here dispatch none of them.
    std::shared_ptr<ioc::Signal<>> s_ = std::make_shared<ioc::Signal<>>();
};

// The connection is a plain flag that a test flips between calls, and the popups do nothing.
class Network : public kernel::INetworkStatus {
public:
    bool HasInternetConnection() override { return online; }
    void ShowNoConnectionPopup() override {}
    void ShowNoSocialServicePopup() override {}
    bool online = true;
};

class MoreApps : public AdsFixture {
protected:
    // The fakes are bound as values, so the tests keep hold of the very objects that the command
    // and the view get from the context.
    MoreApps() {
        auto& in = Injection();
        in.Bind<kernel::IBannerAds>().ToValue(
            std::static_pointer_cast<kernel::IBannerAds>(banners));
        in.Bind<kernel::INetworkStatus>().ToValue(
            std::static_pointer_cast<kernel::INetworkStatus>(network));
        // This is the signal that the fake locations own, so a dispatch through Closed reaches
        // whoever has it injected.
        in.Bind<kernel::LocationClosedSignal>().ToValue(locations->locationClosedSignal());
        context->Commands()
            .Bind<publishing::RequestAppShelfSignal>()
            .To<publishing::ShowAppShelfCommand>();
        // Asking for the banners again is observed as a signal: the listener counts the requests
        // and shows nothing.
        Get<publishing::RequestBannersSignal>()->AddListener([this] { ++bannerRequests; });
    }
    // The object has its eng::Button before the view is added, so the view has one beside it from
    // the start.
    publishing::MoreAppsButtonView& Button() {
        eng::SceneObject* object = eng::SceneObject::Create("MoreApps");
        object->GetTransform().SetParent(&Host().GetTransform());
        object->AddComponent<eng::Button>();
        return *object->AddComponent<publishing::MoreAppsButtonView>();
    }
    // Converts at 30 frames a second. The added half rounds to the nearest frame, since the cast
    // cuts off the fraction: 6.1f - 5 gives slightly under 33 frames, which would become 32
    // without it.
    void RunSeconds(float seconds) { engine.RunFrames(static_cast<int>(seconds * 30 + 0.5f)); }
    // Dispatches on the signal directly, without opening a handle, so a test can report the close
    // of whichever location it likes.
    void Closed(const ApplicationLocation* location) {
        kernel::LocationResult result;
        result.location = location;
        result.success = true;
        locations->locationClosedSignal()->Dispatch(result);
    }

    std::shared_ptr<CountingBanners> banners = std::make_shared<CountingBanners>();
    std::shared_ptr<Network> network = std::make_shared<Network>();
    int bannerRequests = 0;
};

TEST_F(MoreApps, TheStandHidesShowingBannersAndAsksForThemOnceAfterItCloses) {
    struct Case {
        const char* what;
        bool ready;
        bool bannersShowing;
        bool showSucceeds;
        int hides;
        int requests;
    };
    // Banners are asked for again only if the stand hid them, so the two expected counts agree in
    // every row. In the third row banners are showing but the show fails, so there is neither a
    // hide nor a request.
    const Case cases[] = {
        {"banners showing", true, true, true, 1, 1},
        {"banners not showing", true, false, true, 0, 0},
        {"the stand failed to show", true, true, false, 0, 0},
        {"the stand not ready", false, true, true, 0, 0},
    };
    // The rows share one fixture, so handles and counters start afresh for each of them.
    for (const Case& c : cases) {
        locations->handles.clear();
        locations->ready[ApplicationLocation::MoreApps] = c.ready;
        banners->showing = c.bannersShowing;
        banners->hides = 0;
        bannerRequests = 0;
        Get<publishing::RequestAppShelfSignal>()->Dispatch();
        if (c.ready) {
            ASSERT_EQ(locations->handles.size(), 1u) << c.what;
            EXPECT_EQ(locations->handles[0]->Location(), ApplicationLocation::MoreApps);
            locations->handles[0]->Answer(c.showSucceeds);
            // A show that failed has nothing to close, so the third row ends at the answer.
            if (c.showSucceeds) locations->handles[0]->Close();
        } else {
            EXPECT_TRUE(locations->handles.empty()) << c.what;
            EXPECT_TRUE(console.Contains("Will not show app shelf, location not ready")) << c.what;
        }
        EXPECT_EQ(banners->hides, c.hides) << c.what;
        EXPECT_EQ(bannerRequests, c.requests) << c.what;
    }
}

TEST_F(MoreApps, TheButtonRechecksFourTimesAfterRegisteringThenOnlyOnClosesAndFocus) {
    struct Case {
        const char* what;
        float readyAt;
        float checkAt;
        bool visible;
    };
    // Both times count from just after the button's first frame. The first row becomes ready at 5
    // s and is looked at 0.1 s after the 6 s check. The second becomes ready at 20 s, after the
    // timed checks have ended, so five more seconds change nothing.
    const Case cases[] = {
        {"ready at 5 s, seen at the 6 s check", 5, 6.1f, true},
        {"ready at 20 s, still hidden at 25 s", 20, 25, false},
    };
    for (const Case& c : cases) {
        locations->ready[ApplicationLocation::MoreApps] = false;
        auto& button = Button();
        engine.RunFrames(1);
        EXPECT_FALSE(button.IsVisible()) << c.what;
        RunSeconds(c.readyAt);
        locations->ready[ApplicationLocation::MoreApps] = true;
        RunSeconds(c.checkAt - c.readyAt);
        EXPECT_EQ(button.IsVisible(), c.visible) << c.what;
        // The row's button is destroyed and a frame is run before the next row, so that an old
        // button does not go on listening beside the new one.
        eng::SceneObject::Destroy(button.Owner());
        engine.RunFrames(1);
    }
    // The late stand shows on another location's close, or on focus with a connection.
    locations->ready[ApplicationLocation::MoreApps] = false;
    auto& button = Button();
    // No frame runs after these ten seconds, so each change of visibility below comes from the
    // call just before it and not from a timed check.
    RunSeconds(10);
    locations->ready[ApplicationLocation::MoreApps] = true;
    Closed(ApplicationLocation::MoreApps);
    EXPECT_FALSE(button.IsVisible()) << "the stand's own close keeps the state";
    Closed(ApplicationLocation::SceneTransitions);
    EXPECT_TRUE(button.IsVisible());
    locations->ready[ApplicationLocation::MoreApps] = false;
    // The stand is no longer ready, so this puts the button back to hidden, and the checks on
    // focus start from a known state.
    button.RefreshButtonVisibility();
    network->online = false;
    button.OnAppFocus(true);
    EXPECT_FALSE(button.IsVisible());
    network->online = true;
    // Coming back from a pause counts like gaining focus. The stand is still marked not ready, so
    // the connection alone makes the button visible.
    button.OnAppPaused(false);
    EXPECT_TRUE(button.IsVisible()) << "back with a connection, without asking the stand";
}

}  // namespace
}  // namespace adstest

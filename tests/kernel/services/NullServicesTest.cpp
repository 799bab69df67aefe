/*
 * Runs the do-nothing service implementations through their public calls and checks both the
 * answer each gives and the text it reports. The first test is a table: each row holds a callable
 * and the line it should leave behind, and one loop clears the outputs, runs the callable and then
 * looks for the line. The other two tests check which promises settle at once, and that null
 * services finish initialising inside Start. The output buffers, host and engine come from the
 * shared KernelFixture.
 */
#include <gtest/gtest.h>

#include "engine/Console.h"
#include "kernel/KernelFixture.h"
#include "kernel/services/ServiceResolver.h"
#include "kernel/services/null/NullAdServices.h"
#include "kernel/services/null/NullNotificationServices.h"
#include "kernel/services/null/NullPresentationServices.h"
#include "kernel/services/null/NullPublisherServices.h"
#include "kernel/services/null/NullSocialServices.h"

namespace kernel::test {
namespace {

class NullServicesTest : public KernelFixture {};

TEST_F(NullServicesTest, AnswersAndLines) {
    struct Case {
        const char* name;
        std::function<bool()> answer;
        const char* line;  // console line, or logger line when it starts with '~'
    };
    NullModalityManager modality;
    NullNotificationService notifications;
    NullRateUsService rateUs;
    NullYoxaCrashTools crash;
    NullShareServiceProvider share;
    NullSocialNetworkProvider network;
    NullSocialProvider social;
    NullAppInfoService info;
    NullYoxaCoreServices core;
    NullRealtimeService realtime;
    NullLocations locations;
    NullBannerAds banners;
    // The lambdas capture the services above by reference, so those objects must outlive this
    // vector. Services are shared between rows, and a change made by one row, such as the
    // notification switch, is still there for later ones.
    const std::vector<Case> cases = {
        {"modal always present",
         [&] { return modality.IsModalPresent() && modality.ModalName() == "NullModal"; }, nullptr},
        {"modal handle passes through",
         [&] { return modality.Add(nullptr, true, false) == nullptr; }, nullptr},
        {"notifications init", [&] { return notifications.Initialize(); },
         "Init Notification Service"},
        {"cancel notification",
         [&] {
             notifications.CancelNotification(42);
             return true;
         },
         "cancel Notification id: 42"},
        {"notifications switch",
         [&] {
             notifications.SetNotificationsEnabled(false);
             return !notifications.NotificationsEnabled();
         },
         nullptr},
        {"rate us never due", [&] { return !rateUs.ShouldShowRateUs(); },
         "NullRateUsService : ShouldShowRateUs"},
        {"rate us result",
         [&] {
             rateUs.DialogResultEvent(RateUsDialogResult::Rate, false, true);
             return true;
         },
         "Obsolete function call"},
        {"breadcrumb",
         [&] {
             crash.AddBreadCrumb("On scene loaded: Map");
             return true;
         },
         "NullYoxaCrashTools.AddBreadCrumb: On scene loaded: Map"},
        {"share",
         [&] {
             // A row whose call has nothing to check in its result returns true, so only the
             // reported line can fail it.
             share.ShareWithImage("", "", "", "");
             return true;
         },
         "NullShareServiceProvider - Sharing an image"},
        {"network keeps properties",
         [&] {
             // The property is written directly as a field and read back through the getter, which
             // shows that the null network stores what it is given while still reporting that it
             // is not logged in.
             network.userName = "Ada";
             return network.UserName() == "Ada" && !network.IsLoggedIn();
         },
         nullptr},
        {"network login",
         [&] {
             network.Login();
             return true;
         },
         "~Login"},
        {"network recommends",
         [&] {
             network.FacebookNotificationRequest("", "", "", "");
             return true;
         },
         "~RecommendToFriends"},
        {"social score",
         [&] {
             // The leaderboard name and score both end up in the logged text: "board" and 12 give
             // "reporting for leaderboard board: 12".
             social.SetPlayerScore("board", 12);
             return !social.IsAuthenticated();
         },
         "~reporting for leaderboard board: 12"},
        {"social progress",
         [&] {
             social.ReportProgress("ach", 0.5);
             return social.SocialId().empty();
         },
         "~reporting achievement ach: 0.5"},
        {"app info",
         [&] {
             return info.ApplicationId() == "NullAppInfoService" &&
                    info.BundleIdentifier() == "NullBundleIdentifier" &&
                    info.BundleVersion() == "0";
         },
         nullptr},
        {"back press not consumed", [&] { return !core.OnBackPressed(); }, nullptr},
        {"realtime master",
         [&] {
             // The master answer is true while the send returns an empty result, so code that acts
             // only as master still runs with this service.
             return realtime.IsMaster() && realtime.SendRawMessageToAllPeers({1, 2}, true).empty();
         },
         nullptr},
        {"no location ready",
         [&] {
             return !locations.IsReady(ApplicationLocation::SceneTransitions) &&
                    !locations.IsViewVisible();
         },
         nullptr},
        {"popup handle",
         [&] {
             // Get hands out a usable handle even though the popup is never ready, so callers can
             // call Open without a null test. Its Location is null, however, and must be checked
             // before use.
             auto h = locations.Get(ApplicationLocation::AppLoaded);
             h->Open(1);
             return h->Name() == "Null Popup" && !h->IsReady() && h->Location() == nullptr;
         },
         "NullPopupHandle.Open"},
        {"banners never appear",
         [&] { return banners.IsShowing() && !banners.IsActive() && banners.GetAdHeight() == 0; },
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both outputs are emptied before each row. Otherwise a line left by an earlier row could
        // satisfy the search and hide a missing one.
        console.Clear();
        log.Clear();
        EXPECT_TRUE(c.answer());
        // A null line means that the output is not checked. It does not assert that the call
        // stayed silent.
        if (!c.line) continue;
        if (c.line[0] == '~') {
            // Adding 1 skips the marker, so "~Login" searches the logger for "Login".
            EXPECT_TRUE(log.Contains(c.line + 1));
        } else {
            EXPECT_TRUE(console.Contains(c.line));
        }
    }
}

TEST_F(NullServicesTest, PromisesSettleAsDocumented) {
    NullLocations locations;
    bool shown = false;
    locations.Show(ApplicationLocation::AppLoaded).Then([&](const LocationResult&) {
        shown = true;
    });
    // The promise from Show stays pending, so the continuation has not run. Code that waits for a
    // null location to close will not continue.
    EXPECT_FALSE(shown);
    EXPECT_EQ(locations.Show(ApplicationLocation::MoreApps)
                  .Then([](const LocationResult&) {})
                  .IsPending(),
              true);

    NullRewardedAds ads;
    std::optional<bool> watched;
    // The promise is already settled, so Then runs the handler before it returns and no frame is
    // needed. The optional tells "answered false" apart from "not answered".
    ads.ShowAd().Then([&](bool w) { watched = w; });
    EXPECT_EQ(watched, false);
    EXPECT_TRUE(ads.IsAdReady());
    bool again = false;
    // A second request is answered as well: showing an ad does not use up the null service.
    ads.ShowAd().Then([&](bool) { again = true; });
    EXPECT_TRUE(again);

    NullYoxaCoreInitializer core;
    bool started = false;
    core.Init().Then([&] { started = true; });
    EXPECT_TRUE(started);
}

TEST_F(NullServicesTest, NotificationsAreRecordedInOrderAndNullServicesAreReadyAtOnce) {
    NullNotifications notifications;
    // Three entries are scheduled so that index 2 must hold "three", which proves that new entries
    // are appended in call order.
    for (const char* title : {"one", "two", "three"}) notifications.Schedule(title, "body", "", {});
    ASSERT_EQ(notifications.Pending().size(), 3u);
    EXPECT_EQ(notifications.Pending()[2]->Title(), "three");

    ServiceResolver resolver(*host, 0);
    NullModalityManager modality;
    // This service is a component, so it is created through a scene object, which owns it. The
    // test keeps only a reference.
    NullRealtimeService& realtime =
        *eng::SceneObject::Create("realtime")->AddComponent<NullRealtimeService>();
    for (IService* service :
         std::initializer_list<IService*>{&notifications, &modality, &realtime}) {
        bool ended = false;
        // The handler sets the flag during Start. No frames are run before the check, so an
        // initialiser that needed even one frame would fail here.
        service->GetInitializer(resolver)->Start(
            [&](TaskEnding ending) { ended = ending == TaskEnding::Done; }, kNoTimeout);
        EXPECT_TRUE(ended);
    }
}

}  // namespace
}  // namespace kernel::test

// Rate-us: when the SDK's logic asks (never flag, cool-down from the last store page, the version
// check), what survives a restart in the preferences, and the framework service's switch and
// dialog answers.
#include <gtest/gtest.h>

#include <chrono>

#include "data/prefs/QxPlayerPrefs.h"
#include "engine/Time.h"
#include "engine/test/ConsoleCapture.h"
#include "engine/test/TestEngine.h"
#include "platform/native/NativeRuntime.h"
#include "platform/native/StandInNativeSide.h"
#include "publishing/rateus/RateUsService.h"
#include "publishing/rateus/YoxaRateUsService.h"
#include "publishing/yoxa/YOXAMgr.h"

namespace publishing {
namespace {

using Prefs = data::QxPlayerPrefs;

eng::EngineOptions Android() {
    eng::EngineOptions options;
    options.contentPath = GLIMMER_CONTENT_DIR;
    options.platform = "Android";
    return options;
}

// The SDK is set up once per test, while Started can be called repeatedly: services made in the
// same test share nothing but the preferences and the manager, which is how a restart is played
// out.
class RateUs : public ::testing::Test {
protected:
    RateUs() : engine(Android()) {
        YOXAMgr::Instance().Setup({}, {});
        engine.RunFrames(2);
    }
    // A service as a new start of the game makes it, from the preferences.
    std::shared_ptr<RateUsService> Started() {
        auto service = std::make_shared<RateUsService>();
        service->rateUs.service = std::make_shared<YoxaRateUsService>(YOXAMgr::Instance());
        return service;
    }
    // The cast to a reference throws if the service is of another type, so a wrong set-up ends the
    // test at once.
    YoxaRateUsService& Sdk(RateUsService& service) {
        return dynamic_cast<YoxaRateUsService&>(*service.rateUs.service);
    }
    int StorePages() const { return native::Runtime::Current().StandIn().CallCount("OpenAppImpl"); }

    eng::test::ConsoleCapture console;
    eng::test::TestEngine engine;
};

TEST_F(RateUs, AFreshInstallAsksAtOnceAndLaterKeepsAsking) {
    auto service = Started();
    EXPECT_TRUE(service->ShouldShowRateUs());
    // Neither answer opens a store page or writes a key, so nothing holds back the next question,
    // in this service or in a restarted one.
    service->DialogResultEvent(kernel::RateUsDialogResult::Later, false, false);
    service->DialogResultEvent(kernel::RateUsDialogResult::Close, false, false);
    EXPECT_EQ(StorePages(), 0);
    EXPECT_FALSE(Prefs::HasKey(YoxaRateUsService::kNeverShowKey));
    EXPECT_FALSE(Prefs::HasKey(YoxaRateUsService::kLastDisplayedKey));
    EXPECT_TRUE(service->ShouldShowRateUs());
    EXPECT_TRUE(Started()->ShouldShowRateUs());
}

TEST_F(RateUs, RateOpensTheStorePageOnceAndNeverAsksAgainAlsoAfterARestart) {
    auto service = Started();
    service->DialogResultEvent(kernel::RateUsDialogResult::Rate, true, false);
    EXPECT_EQ(StorePages(), 1);
    EXPECT_EQ(Prefs::GetValue(YoxaRateUsService::kNeverShowKey, 0), 1);
    const std::string opened = Prefs::GetValue(YoxaRateUsService::kLastDisplayedKey, "");
    // The stored text must equal the time held in memory once both have the same format; the
    // closing Z checked next marks it as UTC.
    EXPECT_EQ(opened, eng::WallClock::FormatUtc(Sdk(*service).lastDisplayed));
    EXPECT_EQ(opened.back(), 'Z') << opened;
    EXPECT_FALSE(service->ShouldShowRateUs());
    EXPECT_TRUE(service->NeverShow());
    auto restarted = Started();
    // The new service has only the preferences to go by, so the refusal and the time must both
    // come from there.
    EXPECT_FALSE(restarted->ShouldShowRateUs());
    EXPECT_EQ(eng::WallClock::FormatUtc(Sdk(*restarted).lastDisplayed), opened);
}

TEST_F(RateUs, TheCoolDownCountsThreeMinutesFromTheLastStorePageByTheStoredUtcTime) {
    auto service = Started();
    // Opening the store page this way starts the cool-down without setting the never flag, or the
    // service could not ask again below.
    service->Show(false);
    EXPECT_FALSE(service->ShouldShowRateUs());
    EXPECT_TRUE(console.Contains("CoolDown is not over"));
    // Shifting the epoch moves the clock without running frames. 170 seconds is short of the 180
    // of the cool-down; the 11 added next make 181, just past it.
    eng::WallClock::SetVirtualEpoch(eng::WallClock::VirtualEpoch() + std::chrono::seconds(170));
    EXPECT_FALSE(Started()->ShouldShowRateUs()) << "after a restart too";
    eng::WallClock::SetVirtualEpoch(eng::WallClock::VirtualEpoch() + std::chrono::seconds(11));
    EXPECT_TRUE(Started()->ShouldShowRateUs());
    // A stored time that does not read leaves no cool-down.
    Prefs::SetValue(YoxaRateUsService::kLastDisplayedKey, "27/12/2026 01:00:00");
    // Back to the moment of the store page, where a readable time would still block the question.
    // The answer is therefore due to the unreadable text and not to time having passed.
    eng::WallClock::SetVirtualEpoch(eng::WallClock::VirtualEpoch() - std::chrono::seconds(181));
    EXPECT_TRUE(Started()->ShouldShowRateUs());
}

TEST_F(RateUs, SwitchedOffItNeverAsksAndLeavesTheSdksPointsAlone) {
    auto service = Started();
    YoxaRateUsService& sdk = Sdk(*service);
    // The points are set both in the field and in the preferences, as asking resets both. While
    // the service is off, the question must end before it reaches that reset.
    sdk.satisfactionPoints = 4;
    Prefs::SetValue(YoxaRateUsService::kPointsKey, 4);
    service->SetActive(false);
    EXPECT_FALSE(service->ShouldShowRateUs());
    EXPECT_EQ(sdk.satisfactionPoints, 4);
    service->SetActive(true);
    EXPECT_TRUE(service->ShouldShowRateUs());
    EXPECT_EQ(sdk.satisfactionPoints, 0) << "asking resets the points";
    // The fallback of -1 tells a stored 0 from a missing key.
    EXPECT_EQ(Prefs::GetValue(YoxaRateUsService::kPointsKey, -1), 0);
}

TEST_F(RateUs, ANewerVersionResetsThePointsComparingPartByPartAndStoresItsText) {
    struct Case {
        const char* what;
        const char* stored;  // empty: none yet
        const char* current;
        bool reset;
        const char* storedAfter;
    };
    const Case cases[] = {
        {"first check", "", "1.2.2", true, "1.2.2"},
        {"1.2.2 to 1.2.3", "1.2.2", "1.2.3", true, "1.2.3"},
        {"1.9 to 1.10", "1.9", "1.10", true, "1.10"},
        {"1.10.0 is older than 2.0", "1.10.0", "2.0", true, "2.0"},
        {"same version", "1.10", "1.10.0", false, "1.10"},
        {"older version", "2.0", "1.10.0", false, "2.0"},
        {"version not of digits and dots", "1.2.2", "beta", false, "1.2.2"},
        {"a part left empty", "1.2.2", "1..3", false, "1.2.2"},
    };
    // Parts compare as numbers: from 1.9 to 1.10 the second part grows from 9 to 10, though as
    // text "1.10" sorts first. 1.10 and 1.10.0 count as equal, and the stored text then stays
    // "1.10".
    for (const Case& c : cases) {
        auto service = Started();
        YoxaRateUsService& sdk = Sdk(*service);
        if (*c.stored) {
            Prefs::SetValue(YoxaRateUsService::kLastVersionKey, c.stored);
        } else {
            Prefs::DeleteKey(YoxaRateUsService::kLastVersionKey);
        }
        // Any value but 0 would do here; it shows whether the reset took place.
        sdk.satisfactionPoints = 7;
        sdk.UpdateInfo(c.current);
        EXPECT_EQ(sdk.satisfactionPoints, c.reset ? 0 : 7) << c.what;
        // An older or unreadable version leaves the stored text as it was, so it cannot lower the
        // mark for the next check.
        EXPECT_EQ(Prefs::GetValue(YoxaRateUsService::kLastVersionKey, ""), c.storedAfter) << c.what;
    }
    EXPECT_TRUE(console.Contains("is not of digits and dots, version check skipped"));
}

}  // namespace
}  // namespace publishing

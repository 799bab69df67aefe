// The SDK's audience and the framework's provider over it, against the stand-in native side: the
// age the native side receives for a birth year, and what the audience reads before and after.
#include <gtest/gtest.h>

#include <chrono>

#include "engine/test/ConsoleCapture.h"
#include "engine/test/TestEngine.h"
#include "kernel/interfaces/IGameClock.h"
#include "platform/native/NativeRuntime.h"
#include "platform/native/StandInNativeSide.h"
#include "publishing/privacy/YoxaAudience.h"
#include "publishing/privacy/YoxaAudienceProvider.h"
#include "publishing/yoxa/YOXAMgr.h"

namespace publishing {
namespace {

using Mode = kernel::YOXAAudienceMode;

// A game clock standing on the last second of a chosen year.
class YearClock : public kernel::IGameClock {
public:
    explicit YearClock(int year) : year_(year) {}
    kernel::LocalDateTime GetLocalTime() const override {
        using namespace std::chrono;
        const local_days next{std::chrono::year{year_ + 1} / 1 / 1};
        return kernel::LocalDateTime{next.time_since_epoch()} - seconds{1};
    }
    std::optional<kernel::LocalDateTime> ParseTime(const std::string&) const override { return {}; }
    std::string ToServerString(kernel::LocalDateTime) const override { return {}; }
    kernel::LocalDateTime GetDateStart(kernel::LocalDateTime value) const override { return value; }

private:
    int year_;
};

class Audience : public ::testing::Test {
protected:
    Audience() : engine(Options()) {}
    static eng::EngineOptions Options() {
        eng::EngineOptions options;
        options.contentPath = GLIMMER_CONTENT_DIR;
        options.platform = "Android";
        return options;
    }
    void SetUpSdk() {
        YOXAMgr::Instance().Setup({}, {});
        engine.RunFrames(2);
    }
    native::StandInNativeSide& Native() { return native::Runtime::Current().StandIn(); }

    eng::test::ConsoleCapture console;
    eng::test::TestEngine engine;
};

TEST_F(Audience, ABirthYearReachesTheNativeSideAsTheAgeOfTheSdksYear) {
    SetUpSdk();
    auto audience = std::dynamic_pointer_cast<YoxaAudience>(YOXAMgr::Instance().GetAudience());
    ASSERT_NE(audience, nullptr);
    EXPECT_EQ(audience, YOXAMgr::Instance().GetAudience());
    EXPECT_EQ(audience->GetAge(), -1);
    EXPECT_EQ(audience->GetAudienceMode(), Mode::MIXED_UNKNOWN);

    audience->SetYearSource([] { return 2031; });
    audience->SetBirthYear(2031 - 13);
    EXPECT_EQ(Native().Age(), 13);
    EXPECT_EQ(audience->GetAge(), 0);
    EXPECT_EQ(audience->GetAudienceMode(), Mode::CHILDREN);
    // Neither the age nor the birth year is logged.
    EXPECT_FALSE(console.Contains("2018"));
}

TEST_F(Audience, TheProviderUsesTheGameClocksYearAndWaitsForTheSdk) {
    YearClock clock(2040);
    YoxaAudienceProvider provider;
    provider.gameClock = &clock;
    provider.PostConstruct();  // before the SDK is set up: nothing to forward to
    EXPECT_EQ(provider.GetAge(), -1);
    EXPECT_EQ(provider.GetAudienceMode(), Mode::MIXED_UNKNOWN);
    provider.SetBirthYear(2000);
    EXPECT_FALSE(Native().Age().has_value());
    EXPECT_FALSE(console.Contains("yoxa setup was not finished yet"));

    SetUpSdk();
    provider.SetBirthYear(2040 - 12);
    EXPECT_EQ(Native().Age(), 12);
    EXPECT_EQ(provider.GetAge(), 0);
    EXPECT_EQ(provider.GetAudienceMode(), Mode::CHILDREN);
}

}  // namespace
}  // namespace publishing

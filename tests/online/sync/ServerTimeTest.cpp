// The game clock with a fixed zone (UTC+2) on the engine's virtual wall clock.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>

#include "data/prefs/QxPlayerPrefs.h"
#include "engine/Time.h"
#include "online/sync/SyncFixture.h"

namespace onlinetest {
namespace {

using namespace std::chrono;
using online::ServerTime;

// Builds a time without any zone by adding hours, minutes and seconds to the day. No offset is
// applied, so expected values are written as the local clock shows them, two hours ahead of the
// UTC texts in most tests here.
ServerTime::DateTime Local(int y, unsigned mo, unsigned d, int h, int mi, int s) {
    return ServerTime::DateTime{local_days{year{y} / mo / d}.time_since_epoch() + hours{h} +
                                minutes{mi} + seconds{s}};
}

class ServerTimeTest : public SyncFixture {
protected:
    ServerTimeTest() {
        // The base fixture has already set zone 0 and initialised the clock in it. The zone has to
        // change before the second Init, or the clock would start from a base worked out for UTC.
        ServerTime::SetFixedZone(minutes{120});
        clock->Init();  // again, in this zone
    }
    // The virtual epoch is shared by the whole process. Restoring it here covers a test that an
    // ASSERT ends before its own clean-up.
    ~ServerTimeTest() override { eng::WallClock::SetVirtualEpoch(epoch_); }
    const eng::WallClock::TimePoint epoch_ = eng::WallClock::VirtualEpoch();
    void Pass(int seconds) { engine->RunSeconds(static_cast<float>(seconds)); }
};

TEST_F(ServerTimeTest, ServerTextsConvertThroughTheZone) {
    struct Case {
        const char* what;
        const char* text;
        std::optional<ServerTime::DateTime> local;
    };
    // The text with an offset goes through UTC: 10:00 at +01:00 is 09:00Z, which is 11:00 in the
    // fixed zone. A text that does not read gives nullopt and not some default time.
    const Case cases[] = {
        {"UTC text", "2019-03-01T10:00:00Z", Local(2019, 3, 1, 12, 0, 0)},
        {"offset text", "2019-03-01T10:00:00+01:00", Local(2019, 3, 1, 11, 0, 0)},
        {"no zone: local as it is", "2019-03-01 10:00:00", Local(2019, 3, 1, 10, 0, 0)},
        {"fraction is cut", "2019-03-01T10:00:00.9876543Z", Local(2019, 3, 1, 12, 0, 0)},
        {"not a time", "yesterday", std::nullopt},
        {"no such day", "2019-02-30T10:00:00Z", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(ServerTime::ToLocal(c.text), c.local) << c.what;
    EXPECT_EQ(ServerTime::ToIsoText(sys_days{year{2019} / 3 / 1} + hours{10}),
              "2019-03-01T10:00:00Z");
    // A fraction is written with seven digits, so 1500 ms becomes 01.5000000, while a whole second
    // as above has no fraction at all.
    EXPECT_EQ(ServerTime::ToIsoText(sys_days{year{2019} / 3 / 1} + milliseconds{1500}),
              "2019-03-01T00:00:01.5000000Z");
}

TEST_F(ServerTimeTest, WithoutAFixedZoneVirtualTimeKeepsUtcWhateverTheMachinesZone) {
    const char* const before = std::getenv("TZ");
    // The text is copied because setenv may invalidate what getenv returned. After that the
    // pointer serves only to tell an unset TZ from an empty one.
    const std::string kept = before ? before : "";
    ::setenv("TZ", "XYZ-5:30", 1);  // five and a half hours east of UTC
    ::tzset();
    ServerTime::SetFixedZone(std::nullopt);
    // Had the machine's zone been used, this would be 15:30 and not 10:00.
    EXPECT_EQ(ServerTime::ToLocal("2019-03-01T10:00:00Z"), Local(2019, 3, 1, 10, 0, 0));
    // TZ belongs to the whole process, so it is put back for later tests. The check above is an
    // EXPECT for that reason: a failing ASSERT would return before this point.
    if (before) {
        ::setenv("TZ", kept.c_str(), 1);
    } else {
        ::unsetenv("TZ");
    }
    ::tzset();
}

TEST_F(ServerTimeTest, NowIsTheLastServerTimePlusTheTimeSinceItArrived) {
    ASSERT_TRUE(clock->Set("2019-03-01T10:00:00Z"));
    // From here the clock holds two parts, the base 12:00:00 local and a counted difference of 90
    // seconds.
    Pass(90);
    EXPECT_EQ(clock->GetLocalTime(), Local(2019, 3, 1, 12, 1, 30));
    EXPECT_EQ(clock->GetAsServerString(), "2019-03-01T10:01:30Z");
    // ToServerString takes off the counted difference and then the zone: 12:01:30 less 90 seconds
    // less two hours is 10:00:00Z.
    EXPECT_EQ(clock->ToServerString(clock->GetLocalTime()), "2019-03-01T10:00:00Z")
        << "the counted difference cancels out";
    clock->SetSkipTimeForDebug(hours{1});
    EXPECT_EQ(clock->GetAsServerString(), "2019-03-01T11:01:30Z");
    // The debug skip is not part of the counted difference and so is not taken off: 13:01:30 less
    // 90 seconds less two hours is 11:00:00Z.
    EXPECT_EQ(clock->ToServerString(clock->GetLocalTime()), "2019-03-01T11:00:00Z");
    clock->SetSkipTimeForDebug({});

    ASSERT_TRUE(clock->Set("2019-03-01T10:00:10Z"));
    EXPECT_EQ(clock->GetAsServerString(), "2019-03-01T10:00:10Z")
        << "a new server time starts the difference again, so nothing drifts ahead";
    // Scale 0 stops the scaled game time, so the five seconds can only be counted from an unscaled
    // source. The scale is global and is set back right after.
    eng::Time::SetTimeScale(0);
    Pass(5);
    eng::Time::SetTimeScale(1);
    EXPECT_EQ(clock->GetAsServerString(), "2019-03-01T10:00:15Z") << "a paused game still counts";
    // A text that does not read must leave both base and difference alone, so the clock still
    // shows the earlier time.
    EXPECT_FALSE(clock->Set("soon"));
    EXPECT_EQ(clock->GetAsServerString(), "2019-03-01T10:00:15Z");
}

TEST_F(ServerTimeTest, SettingTheDeviceDateMovesNothing) {
    struct Case {
        const char* what;
        const char* serverTime;  // nullptr: none arrived, the base is the device clock at start
        days shift;
    };
    const Case cases[] = {
        {"after a server time, a month ahead", "2019-03-01T10:00:00Z", days{30}},
        {"after a server time, a year back", "2019-03-01T10:00:00Z", days{-365}},
        {"before any server time, a month ahead", nullptr, days{30}},
    };
    for (const auto& c : cases) {
        // A new clock for each case, so the base set in one case is not held by the object used in
        // the next.
        ServerTime fresh;
        fresh.Init();
        if (c.serverTime) {
            ASSERT_TRUE(fresh.Set(c.serverTime)) << c.what;
        }
        const auto before = fresh.GetLocalTime();
        // The date moves after `before` was read and while the clock runs. The result must be
        // exactly ten seconds later, so elapsed time must not be taken as a difference of two wall
        // clock readings.
        eng::WallClock::SetVirtualEpoch(epoch_ + c.shift);
        Pass(10);
        EXPECT_EQ(fresh.GetLocalTime(), before + seconds{10}) << c.what;
        // Put back before the next case, whose new clock starts from the device time.
        eng::WallClock::SetVirtualEpoch(epoch_);
    }
}

TEST_F(ServerTimeTest, BaseAndDifferenceAreSavedAtPauseAndRestored) {
    ASSERT_TRUE(clock->Set("2019-03-01T10:00:00Z"));
    Pass(42);
    clock->OnGamePausedOrQuit();
    // The base is saved as local text without a zone, 10:00Z becoming 12:00:00, and the 42 seconds
    // go under their own key. A restored base therefore needs the same zone to give the same
    // server time.
    EXPECT_EQ(data::QxPlayerPrefs::GetValue("ServerTime", std::string()), "2019-03-01 12:00:00");
    EXPECT_EQ(data::QxPlayerPrefs::GetValue("ServerTime_TimeDiff", 0), 42);
    EXPECT_EQ(ServerTime::GetPersistedServerTime(), Local(2019, 3, 1, 12, 0, 0));
    ServerTime next;
    // Init reads both values back: 12:00:00 plus 42 seconds less two hours is 10:00:42Z.
    next.Init();
    EXPECT_EQ(next.GetAsServerString(), "2019-03-01T10:00:42Z");
}

TEST_F(ServerTimeTest, ANewGameDayBeginsAtSeven) {
    struct Case {
        const char* what;
        const char* now;  // server text
        const char* last;
        bool newDay;
    };
    // `now` is UTC and `last` is local, so 04:30Z is compared as 06:30. The first case is no new
    // day although 24.5 hours have passed, while a gap of two calendar dates counts even at 02:00.
    const Case cases[] = {
        {"yesterday's start, 06:30 today", "2019-03-02T04:30:00Z", "2019-03-01 06:00:00", false},
        {"yesterday's start, 07:00 today", "2019-03-02T05:00:00Z", "2019-03-01 06:00:00", true},
        {"two days ago, early", "2019-03-02T00:00:00Z", "2019-02-28 06:00:00", true},
        {"after today's start", "2019-03-02T10:00:00Z", "2019-03-02 08:00:00", false},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(clock->Set(c.now)) << c.what;
        EXPECT_EQ(clock->IsNewDay(c.last), c.newDay) << c.what;
    }
    // An unreadable last start gives nullopt, which callers can tell apart from "no new day".
    EXPECT_EQ(clock->IsNewDay("never"), std::nullopt);
    EXPECT_EQ(clock->GetTodayStart(), "2019-03-02T04:00:00Z");
}

// The one rule in every mode: the last server time plus the time since; the device clock when
// no server time ever came.
struct ModeCase {
    const char* what;
    const char* keys;
    bool serverTime;  // whether a server time is expected to arrive
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ModeCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const ModeCase& c, std::ostream* out) { *out << c.what; }

class ClockModeTest : public ServerTimeTest, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(ClockModeTest, TheClockFollowsTheOneRule) {
    const ModeCase& c = GetParam();
    // The server time of this test travels in lastConfigUpdate of the download answer.
    server.Script("GET", "/players/1",
                  testsupport::Answer(200, R"({"lastConfigUpdate":"2020-05-05T05:00:00Z"})"));
    server.Script("POST", "/players/1", testsupport::Answer(200, "{}"));
    // Read before connecting, because with sync off the clock is expected to run on from the
    // device time it started with.
    const auto device =
        ServerTime::ToLocalZone(time_point_cast<ServerTime::Duration>(eng::WallClock::Now()));
    Connect(c.keys);
    ASSERT_TRUE(RunUntil([&] { return resolved; }));
    Pass(30);
    const auto expected = c.serverTime ? ServerTime::ToLocal("2020-05-05T05:00:30Z").value()
                                       : ServerTime::TruncateMillisecs(device + seconds{30});
    // Connecting takes some frames of virtual time too, and the expected value is cut to whole
    // seconds, so a second of slack is allowed.
    EXPECT_LE(abs(clock->GetLocalTime() - expected), seconds{1});
}

INSTANTIATE_TEST_SUITE_P(SyncModes, ClockModeTest,
                         ::testing::Values(ModeCase{"off", R"("syncType": "Off")", false},
                                           ModeCase{"on demand", R"("syncType": "OnDemand")", true},
                                           ModeCase{"continuous", R"("syncType": "Continuous")",
                                                    true}));

}  // namespace
}  // namespace onlinetest

// Game-server analytics reports at the stand-in server: their fields, the revive flags, the
// reports refused before sending, and report bodies kept out of the log.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "data/prefs/QxPlayerPrefs.h"
#include "kernel/tasks/RoutineFactory.h"
#include "online/OnlineFixture.h"
#include "online/analytics/ZarnAnalyticsProvider.h"

namespace online {
namespace {

// Runs the provider's routines on the program's routine host.
class HostRunner : public kernel::IRoutineRunner {
public:
    // Hands a finished Routine object to the one program-wide factory. The call names
    // eng::Behaviour explicitly, so the engine base's StartRoutine is the one that runs, whatever
    // RoutineFactory itself declares under that name.
    eng::RoutineHandle StartRoutine(eng::Routine routine) override {
        return kernel::RoutineFactory::Instance().eng::Behaviour::StartRoutine(std::move(routine));
    }
    // Stopping does nothing, so a routine started through this runner goes on until it ends by
    // itself.
    void StopRoutine(const eng::RoutineHandle&) override {}
};

class ZarnReports : public onlinetest::OnlineFixture {
protected:
    // The connection, the database fields and the player id are all in place before provider.Init,
    // and so is the runner, so the tests do not depend on when the provider reads each of them.
    ZarnReports() {
        WriteConnection(server.BaseUrl());
        db.info = {{"createdDate", "2026-01-02T03:04:05Z"}, {"configVersion", "17"}};
        data::QxPlayerPrefs::SetValue("playerId", "4242");
        provider.routineRunner = std::make_shared<HostRunner>();
        provider.Init(&db, &kernel::RoutineFactory::Instance());
        server.Script("POST", "/analytics/levelReport", testsupport::Answer(200, "{}"));
        server.Script("POST", "/analytics/reviveReport", testsupport::Answer(200, "{}"));
        server.Script("POST", "/custom/path_1-a", testsupport::Answer(200, "{}"));
    }

    // Waits until request number index (from 0) has arrived and gives its parsed body. A wait that
    // runs out only marks the test as failed, and the result is then a null value. A body that
    // does not parse gives a discarded value instead of an exception.
    nlohmann::json Sent(size_t index = 0) {
        EXPECT_TRUE(RunUntil([&] { return server.RequestCount() > static_cast<int>(index); }));
        const auto requests = server.Requests();
        if (requests.size() <= index) return {};
        return nlohmann::json::parse(requests[index].body, nullptr, false);
    }

    onlinetest::SyncInfoDB db;
    ZarnAnalyticsProvider provider;
};

TEST_F(ZarnReports, ALevelReportCarriesThePlayerTheDatabaseAndTheLevel) {
    provider.LevelReport(std::string("12"), true, false, true, 900);
    Sent();
    EXPECT_EQ(server.Requests().at(0).path, "/analytics/levelReport");
    // Compared as text, so the order of the fields and the absence of spaces count as well. The
    // level goes in as the text "12" and comes out as the bare number 12.
    EXPECT_EQ(server.Requests().at(0).body,
              R"({"playerId":"4242","createdDate":"2026-01-02T03:04:05Z","configVersion":"17",)"
              R"("platform":"Android","level":12,"win":true,"firstTime":false,"firstWin":true,)"
              R"("score":900})");
    // Player data stays out of the log.
    EXPECT_FALSE(console.Contains("4242"));
}

TEST_F(ZarnReports, AReviveWithALifeBoughtCountsNeitherAsALifeUsedNorAsNothingUsed) {
    // Only one of the five flags passed is false, yet both lifeUsed and nothingUsed must go out as
    // false, so the provider has to work out at least one of them from the others.
    provider.ReviveReport("3", true, true, false, true, true, 2, 1);
    const nlohmann::json sent = Sent();
    EXPECT_EQ(server.Requests().at(0).path, "/analytics/reviveReport");
    EXPECT_EQ(sent["level"], 3);
    EXPECT_EQ(sent["videoAvailable"], true);
    EXPECT_EQ(sent["lifeUsed"], false);
    EXPECT_EQ(sent["nothingUsed"], false);
    EXPECT_EQ(sent["iapBuy"], true);
    EXPECT_EQ(sent["ReviveCounter"], 2);
    EXPECT_EQ(sent["popupType"], 1);
}

TEST_F(ZarnReports, ReportsThatCannotBeSentSafelyAreNotSent) {
    struct Case {
        const char* what;
        std::function<void(ZarnAnalyticsProvider&)> report;
    };
    // 4294967296 is 2 to the power of 32, one more than the largest unsigned 32-bit value. The
    // revive case passes an empty level, which has no number to send either.
    const Case cases[] = {
        {"level \"12a\"", [](auto& p) { p.LevelReport(std::string("12a"), true, true, true, 1); }},
        {"no level", [](auto& p) { p.LevelReport(std::nullopt, true, true, true, 1); }},
        {"level beyond 32 bits",
         [](auto& p) { p.LevelReport(std::string("4294967296"), true, true, true, 1); }},
        {"revive of level \"\"", [](auto& p) { p.ReviveReport("", 1, 1, 1, 1, 1, 1, 1); }},
        {"custom end point leaving the path", [](auto& p) { p.CustomReport("../admin", "{}"); }},
        {"custom end point with a query", [](auto& p) { p.CustomReport("a?b=1", "{}"); }},
        {"custom end point empty", [](auto& p) { p.CustomReport("", "{}"); }},
    };
    for (const Case& c : cases) c.report(provider);
    // One acceptable report follows the refused ones. Its arrival shows that sending works, and it
    // must be the only request, so a refused report that slipped through would raise the count or
    // take place 0.
    provider.CustomReport("custom/path_1-a", R"({"secret":"body"})");
    Sent();
    // Extra frames give a late request time to arrive before the count is taken.
    Frames(20);
    ASSERT_EQ(server.RequestCount(), 1);
    EXPECT_EQ(server.Requests().at(0).path, "/custom/path_1-a");
    EXPECT_EQ(server.Requests().at(0).body, R"({"secret":"body"})");
    // One line for each of the three refused custom end points: "../admin", "a?b=1" and the empty
    // one.
    EXPECT_EQ(console.Count("custom report dropped"), 3);
    EXPECT_FALSE(console.Contains("secret"));
}

}  // namespace
}  // namespace online

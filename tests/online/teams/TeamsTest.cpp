// The team requests against the stand-in server (addresses, escaping, bodies, retries) and the
// teams service above them (promises, the saved team, the team score, the reset time, the
// country lookup).
#include <gtest/gtest.h>

#include "data/prefs/QxPlayerPrefs.h"
#include "kernel/tasks/RoutineFactory.h"
#include "online/social/SocialFixture.h"
#include "online/sync/ServerTime.h"
#include "online/teams/TeamSyncService.h"

namespace onlinetest {
namespace {

using online::TeamSyncConnectionHandler;
using Result = online::ConnectionHandler::RequestResult;
using Type = TeamSyncConnectionHandler::TeamRequestType;
using testsupport::Answer;
using namespace std::chrono_literals;

// Time stands still unless a test assigns `now`, so remaining times can be compared exactly. Texts
// are still parsed by ServerTime and follow its fixed zone.
struct FixedClock : kernel::IGameClock {
    kernel::LocalDateTime GetLocalTime() const override { return now; }
    std::optional<kernel::LocalDateTime> ParseTime(const std::string& t) const override {
        return online::ServerTime::ToLocal(t);
    }
    std::string ToServerString(kernel::LocalDateTime) const override { return {}; }
    kernel::LocalDateTime GetDateStart(kernel::LocalDateTime v) const override { return v; }
    kernel::LocalDateTime now;
};

// The request line as sent ("GET /teams?query=a HTTP/1.1"), before the server decodes it.
std::string RequestLine(const testsupport::LoggedRequest& request) {
    return request.raw.substr(0, request.raw.find("\r\n"));
}

class TeamsTest : public SocialFixture {
protected:
    TeamsTest() {
        // With zone 0 a UTC text keeps its digits as local time, so the expected values need no
        // conversion.
        online::ServerTime::SetFixedZone(0min);
        auto& in = context->Injection();
        in.Bind<online::TeamStateUpdatedSignal>().ToSingleton().CrossContext();
        in.Bind<online::TeamStateModel>().ToSingleton().CrossContext();
        // Taken from the container after both bindings, so that the listener below sits on the
        // same singleton signal that announces changes of this model.
        teamState = in.GetShared<online::TeamStateModel>();
        in.GetInstance<online::TeamStateUpdatedSignal>()->AddListener([this] { ++stateUpdates; });
        service.teamStateModel = teamState;
        // The three request paths get a handler each, all over the same team and social state.
        service.connectionHandler = Handler();
        service.notificationConnectionHandler = Handler();
        service.topTeamsConnectionHandler = Handler();
        service.routineRunner = std::make_shared<FactoryRunner>();
        service.serverTime = clock;
        service.generalParameters = in.GetShared<data::GeneralParameterConfigModel>();
        service.teamScoreUpdatedSignal = std::make_shared<online::TeamScoreUpdatedSignal>();
        service.teamScoreUpdatedSignal->AddListener([this](int32_t s) { scores.push_back(s); });
        regional->connectionHandler = std::make_shared<online::ConnectionHandler>();
        regional->connectionHandler->Init(db.get(), &kernel::RoutineFactory::Instance());
        regional->routineRunner = service.routineRunner;
        service.regionalService = regional;
        // Runs after the service's fields have been filled, so Init finds the handlers, clock and
        // signal in place.
        service.Init();
        // The score lives in the preferences, outside the service. Setting it to 0 keeps an
        // earlier value from passing for one taken from an answer.
        data::QxPlayerPrefs::SetValue("TeamScore", 0);
    }
    ~TeamsTest() override { online::ServerTime::SetFixedZone(std::nullopt); }

    std::shared_ptr<TeamSyncConnectionHandler> Handler() {
        auto handler = std::make_shared<TeamSyncConnectionHandler>();
        handler->Init(db.get(), &kernel::RoutineFactory::Instance());
        // The handler reads the saved team and the player's profile from these models while
        // building addresses, so a change a test makes to them shows up in its next request.
        handler->teamStateModel = teamState;
        handler->socialStateModel = socialState;
        // Bounds the waiting of the tests that use up their attempts; the timeout applies to a
        // single request.
        handler->RequestFailWaitTime = 0.5f;
        handler->RequestTimeout = 3;
        return handler;
    }
    // Runs one request to its callback; the outcome and answer it gave.
    std::pair<Result, std::string> Run(TeamSyncConnectionHandler& handler, Type type,
                                       online::TeamData team = {}, std::string name = {},
                                       int32_t score = 0, bool flag = false) {
        // The callback writes into these locals by reference, so Run must not return while the
        // request can still call back.
        int calls = 0;
        std::pair<Result, std::string> got{Result::Ok, ""};
        kernel::RoutineFactory::Instance().StartRoutine(handler.SendRequest(
            type,
            [&](Result r, const std::string& a) {
                ++calls;
                got = {r, a};
            },
            score, std::move(team), std::move(name), flag));
        EXPECT_TRUE(RunUntil([&] { return calls > 0; }));
        // The extra frames give a wrong second callback time to arrive. Without them the check for
        // exactly one call would pass too early.
        Frames(20);
        EXPECT_EQ(calls, 1);
        return got;
    }
    template <class T>
    bool Settle(ioc::Promise<T>& promise) {
        // Either outcome ends the wait, so an unexpected rejection shows up at once and not as a
        // wait that ran out.
        return RunUntil([&] { return promise.IsResolved() || promise.IsRejected(); });
    }
    template <class T>
    std::string RejectionOf(ioc::Promise<T> promise) {
        EXPECT_TRUE(Settle(promise));
        // Stays in place if the promise resolved, so the comparison in the test fails with a
        // readable text.
        std::string message = "(not rejected)";
        // The message is returned right after this line, so it relies on Catch calling the handler
        // at once for a promise that is already rejected.
        promise.Catch([&](const std::exception& e) { message = e.what(); });
        return message;
    }
    void JoinedTeam(const std::string& id, const std::string& country = "") {
        online::TeamStateData state;
        state.teamInfo.id = id;
        state.teamInfo.countryId = country;
        // A failing ASSERT in a helper leaves only the helper; the calling test would go on
        // without a team.
        ASSERT_TRUE(teamState->SetState(state));
    }

    std::shared_ptr<online::TeamStateModel> teamState;
    std::shared_ptr<FixedClock> clock = std::make_shared<FixedClock>();
    std::shared_ptr<online::RegionalService> regional = std::make_shared<online::RegionalService>();
    online::TeamSyncService service;
    int stateUpdates = 0;
    std::vector<int32_t> scores;
};

TEST_F(TeamsTest, EachTeamRequestGoesToItsAddressWithItsValuesEscaped) {
    // The space here and the slashes, colon and space in the image address below are characters
    // that must not appear unescaped in a request line.
    ASSERT_TRUE(socialState->SetPlayerName("Ann Lee"));
    ASSERT_TRUE(socialState->SetProfileImage({"", kernel::AssetType::Image, "http://x/a b.png"}));
    JoinedTeam("t1");
    // The id differs from the saved t1, so each line shows whether the address took the passed
    // team or the saved one. An unescaped slash would split the id into two path segments.
    online::TeamData slashed;
    slashed.id = "t/1";
    slashed.teamInfo.countryId = "U&S";
    struct Case {
        const char* what;
        Type type;
        online::TeamData team;
        std::string name;
        int32_t score;
        bool flag;
        const char* line;
    };
    // In query values a space becomes + and & becomes %26; left as it is, "a&b c" would end the
    // query after "a" and start another parameter. The leaderboard is given a team once and shows
    // no trace of it.
    const Case cases[] = {
        {"join", Type::JoinTeam, slashed, "", 0, false,
         "POST /teams/t%2F1/players?playerName=Ann+Lee&playerImage=http%3A%2F%2Fx%2Fa+b.png "
         "HTTP/1.1"},
        {"search",
         Type::GetTeamsByName,
         {},
         "a&b c",
         0,
         false,
         "GET /teams?query=a%26b+c HTTP/1.1"},
        {"leaderboard with changes", Type::GetTeamLeaderboard, slashed, "", 0, true,
         "GET /teams/leaderboard?rankChange=True HTTP/1.1"},
        {"leaderboard",
         Type::GetTeamLeaderboard,
         {},
         "",
         0,
         false,
         "GET /teams/leaderboard?rankChange=False HTTP/1.1"},
        {"players", Type::GetPlayersLeaderboard, slashed, "", 0, false,
         "GET /teams/t%2F1/leaderboard HTTP/1.1"},
        {"top", Type::GetTop, slashed, "", 0, false, "GET /teams/t%2F1/top?country=U%26S HTTP/1.1"},
        {"team", Type::GetTeam, slashed, "", 0, false, "GET /teams/t%2F1 HTTP/1.1"},
        {"score: the saved team, whatever is passed", Type::UpdateScore, slashed, "", 25, false,
         "POST /teams/t1/score?score=25 HTTP/1.1"},
    };
    auto handler = Handler();
    for (const Case& c : cases) {
        // Emptied for each case, so the single request found below belongs to this one.
        server.ClearLog();
        EXPECT_EQ(Run(*handler, c.type, c.team, c.name, c.score, c.flag).first, Result::Ok)
            << c.what;
        const auto requests = server.Requests();
        ASSERT_EQ(requests.size(), 1u) << c.what;
        EXPECT_EQ(RequestLine(requests[0]), c.line) << c.what;
        // These POST requests carry their values in the address. The body is a single space, and
        // the declared length has to match it.
        if (requests[0].method == "POST") {
            EXPECT_EQ(requests[0].body, " ") << c.what;
            EXPECT_EQ(requests[0].Header("Content-Length"), "1") << c.what;
        }
    }
    EXPECT_FALSE(console.Contains("Ann")) << "the player's name stays out of the log";
}

TEST_F(TeamsTest, ANewTeamIsSentAsUtf8WithItsByteLength) {
    online::TeamData team;
    team.teamInfo.name = "Zoë's Stars";
    (void)Run(*Handler(), Type::AddTeam, team);
    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 1u);
    // The ë takes two bytes in UTF-8, so the name has 11 characters but 12 bytes. A Content-Length
    // counted in characters would cut off the last byte of the body.
    EXPECT_NE(requests[0].body.find("Zo\xc3\xab's Stars"), std::string::npos) << requests[0].body;
    EXPECT_EQ(requests[0].Header("Content-Length"), std::to_string(requests[0].body.size()));
}

TEST_F(TeamsTest, TransientFailuresAreTriedThreeTimesOtherOutcomesOnce) {
    struct Case {
        const char* what;
        int status;
        Result result;
        int attempts;
    };
    // A 500 may pass, so it is tried again up to three attempts. The 401 and 404 are final answers
    // and must reach the caller after a single request.
    for (const Case& c : {Case{"internal server error", 500, Result::InternalServerError, 3},
                          Case{"unauthorised", 401, Result::UnAuthorized, 1},
                          Case{"not found", 404, Result::NotFound, 1}}) {
        server.ClearLog();
        console.Clear();
        server.Script("GET", "/teams/t1", Answer(c.status, "failed"));
        online::TeamData team;
        team.id = "t1";
        // A new handler for each case, so no count of failed attempts is carried over from the one
        // before.
        const auto [result, answer] = Run(*Handler(), Type::GetTeam, team);
        EXPECT_EQ(result, c.result) << c.what;
        EXPECT_EQ(server.RequestCount(), c.attempts) << c.what;
        // The message about cancelling belongs to used-up attempts, so it must be absent when a
        // request ended after its first answer.
        EXPECT_EQ(console.Contains("Failed to perform request 3 times. Canceling request."),
                  c.attempts == 3)
            << c.what;
    }
}

TEST_F(TeamsTest, AnUnreachableServerEndsInOneCallbackAfterThreeAttempts) {
    server.SetMode(testsupport::StandInGameServer::Mode::Drop);
    const auto [result, answer] = Run(*Handler(), Type::GetTeamsByName, {}, "x");
    EXPECT_EQ(result, Result::CantReachServer);
    EXPECT_EQ(server.RequestCount(), 3);
    EXPECT_TRUE(console.Contains("Failed to perform request 3 times. Canceling request."));
}

TEST_F(TeamsTest, TheTeamScoreNeedsATeamAndIsKeptFromTheAnswer) {
    // These calls run before JoinedTeam, while no team is saved. They must reject locally, as the
    // request count of zero confirms.
    EXPECT_EQ(RejectionOf(service.UpdateTeamScore(30)), online::TeamSyncService::kNoTeam);
    EXPECT_EQ(RejectionOf(service.GetTeamTopPlayers()), online::TeamSyncService::kNoTeam);
    EXPECT_EQ(RejectionOf(service.RefreshTopIds()), online::TeamSyncService::kNoTeam);
    EXPECT_EQ(server.RequestCount(), 0) << "nothing is sent without a team";

    JoinedTeam("t1");
    auto updated = service.UpdateTeamScore(30);
    ASSERT_TRUE(Settle(updated));
    int32_t score = 0;
    updated.Then([&](int32_t s) { score = s; });
    // 30 was sent and 130 came back: the server's total is what counts, not the points passed in.
    // Promise, signal and preferences must all carry that same number.
    EXPECT_EQ(score, 130);
    EXPECT_EQ(scores, std::vector<int32_t>{130});
    EXPECT_EQ(data::QxPlayerPrefs::GetValue("TeamScore", 0), 130);

    server.Script("GET", "/teams/t9", Answer(404, "gone"));
    // The failed lookup of another team rejects with the score kept above, as text, so the caller
    // still has a number to show.
    EXPECT_EQ(RejectionOf(service.GetTeamData("t9")), "130") << "the last known team score";
    EXPECT_EQ(RejectionOf(service.CheckRankChanges()), "not implemented");
}

TEST_F(TeamsTest, AJoinIsSavedAsTheTeamState) {
    auto joined = service.JoinTeam("");
    ASSERT_TRUE(Settle(joined));
    EXPECT_TRUE(joined.IsResolved());
    // An empty id is sent as 0 in the address. The comparison stops after 24 characters, at "?pl",
    // since the player's values that follow are covered by the address test.
    EXPECT_EQ(RequestLine(server.Requests().at(0)).substr(0, 24), "POST /teams/0/players?pl");
    // The saved id and country come from the server's answer, as the request named no team.
    EXPECT_EQ(teamState->GetTeamId(), "t1");
    EXPECT_EQ(teamState->GetTeamCountry(), "US");
    EXPECT_EQ(stateUpdates, 1);
    EXPECT_EQ(StateSync("teamState"), 1) << "saved, marked for upload";
}

TEST_F(TeamsTest, AnOkAnswerThatDoesNotReadRejects) {
    // Status 200 alone does not make a success. The body has to parse as well, or the promise
    // rejects and the caller gets no empty list.
    server.Script("GET", "/teams", Answer(200, "not json"));
    EXPECT_NE(RejectionOf(service.GetTeamsByName("a")).find("unreadable answer"),
              std::string::npos);
}

TEST_F(TeamsTest, TheResetIsAtTheTimeOfDayInUtc) {
    struct Case {
        const char* what;
        const char* resetTime;
        const char* now;
        std::chrono::seconds left;
    };
    // At the exact reset time the rest is 0 and not a full day, while a minute later it is 24
    // hours less that minute. The first case also crosses the end of a month.
    for (const Case& c : {Case{"an hour before midnight", "00:00:00", "2024-01-31T23:00:00Z", 1h},
                          Case{"at midnight", "00:00:00", "2024-02-01T00:00:00Z", 0s},
                          Case{"a minute before", "12:30:00", "2024-02-01T12:29:00Z", 1min},
                          Case{"a minute after", "12:30:00", "2024-02-01T12:31:00Z", 23h + 59min},
                          Case{"unparsable: midnight", "half past", "2024-01-31T23:00:00Z", 1h}}) {
        service.resetTime = c.resetTime;
        // The fixed zone 0 makes this local time equal to UTC, the zone in which the reset time is
        // meant.
        clock->now = *online::ServerTime::ToLocal(c.now);
        EXPECT_EQ(service.TimeUntilNextTeamScoreReset(), c.left) << c.what;
    }
}

TEST_F(TeamsTest, TheCountryIsLookedUpOnceAndNamed) {
    server.Script("GET", "/country", Answer(200, R"({"country":"AX"})"));
    auto name = regional->GetCountryName(true);
    ASSERT_TRUE(Settle(name));
    std::string shown;
    name.Then([&](const std::string& n) { shown = n; });
    // The full name has 13 characters, and the first is two bytes long. Cut after 12 bytes it
    // would end in "Islan", and a cut in the middle of such a character would leave broken UTF-8.
    EXPECT_EQ(shown, "\xc3\x85land Island... TRUNCATED") << "12 characters, not 12 bytes";
    auto whole = regional->GetCountryName(false);
    // No waiting here: the code is already kept, so the promise is resolved on return and the
    // handler runs at once.
    whole.Then([&](const std::string& n) { shown = n; });
    EXPECT_EQ(shown, "\xc3\x85land Islands");
    EXPECT_EQ(server.RequestCount(), 1) << "the kept code answers the second time";

    // Lower case, an unknown code and a missing field all have to be refused with the same
    // message.
    for (const char* answer : {R"({"country":"us"})", R"({"country":"ZZ"})", R"({"x":1})"}) {
        // A code that is still kept would answer without a request, and the scripted answer would
        // never be read.
        regional->countryCode.clear();
        server.Script("GET", "/country", Answer(200, answer));
        EXPECT_EQ(RejectionOf(regional->GetCountryCode()), "no known country code in the answer")
            << answer;
        // A refused answer must leave the field empty, or the next call would take the bad code
        // for a kept one and not ask again.
        EXPECT_EQ(regional->countryCode, "");
    }
}

}  // namespace
}  // namespace onlinetest

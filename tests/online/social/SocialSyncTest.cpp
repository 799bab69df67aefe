// The social sync against the stand-in game server: connects of a known and of a new account,
// the server's answers (same player, another player, "0", malformed, failed), the configured
// user id overrides, and the friends' scores with their cool-down.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "data/prefs/QxPlayerPrefs.h"
#include "engine/Prefs.h"
#include "kernel/app/GameApplication.h"
#include "kernel/app/ZarnSettingsData.h"
#include "kernel/tasks/RoutineFactory.h"
#include "online/social/SocialFixture.h"

namespace onlinetest {
namespace {

using online::SocialNetwork;
using testsupport::Answer;

// ExpectNoSecretLogged searches the captured console for this token and for the email below as
// plain substrings, so both have to stay values that no ordinary log line would contain.
constexpr const char* kSocialToken = "fb-secret-token-4411";
constexpr const char* kEmail = "ann.player@example.org";

// Each account carries the same token, email and name, so a connect with any id can be checked for
// leaks. Only the network, the id and who started the connect vary. The default stands for a
// connect started by the game.
online::SocialConnectData Account(SocialNetwork network, const std::string& userId,
                                  bool byUser = false) {
    online::SocialConnectData data;
    data.network = network;
    data.userId = userId;
    data.userToken = kSocialToken;
    data.email = kEmail;
    data.userName = "Ann";
    data.initiatedByUser = byUser;
    return data;
}

class SocialSyncTest : public SocialFixture {
protected:
    // Goes through the whole console captured so far, so it belongs at the end of a test, after
    // the answer has been handled. The checks are non-fatal, so one run reports each leaking
    // entry.
    void ExpectNoSecretLogged() const {
        for (const auto& entry : console.Entries()) {
            EXPECT_EQ(entry.text.find(kSocialToken), std::string::npos) << entry.text;
            EXPECT_EQ(entry.text.find(kEmail), std::string::npos) << entry.text;
        }
    }
};

// The connecting id equals the stored "g1", so there is nothing to tell the server: no request and
// no start, yet one completion. Who started the connect changes only whether a verification is
// announced.
TEST_F(SocialSyncTest, AStoredAccountConnectsWithoutARequestAndVerifiesOnlyWhenThePlayerAsked) {
    struct Case {
        const char* what;
        bool byUser;
        std::size_t verifications;
    };
    for (const Case c :
         {Case{"started by the game", false, 0}, Case{"started by the player", true, 1}}) {
        // Both cases run in one fixture, so the recorders are emptied first. Without this the
        // second case would count the first one's completion as well and see 2.
        verifications.clear();
        socialCompletions = 0;
        StoreSocialState(R"({"googlePlayId":"g1"})");
        MakeSocialSync();
        social->ConnectToNetwork(Account(SocialNetwork::PlayServices, "g1", c.byUser));
        // A request that must not happen gives no signal to wait for, so a few frames are run to
        // let a wrong one show up.
        Frames(5);
        EXPECT_EQ(Requests("/socialstate"), 0) << c.what;
        EXPECT_EQ(socialStarts, 0) << c.what;
        EXPECT_EQ(socialCompletions, 1) << c.what;
        EXPECT_TRUE(social->IsConnected(SocialNetwork::PlayServices)) << c.what;
        // Fatal on purpose: the next check reads element 0, which does not exist if the
        // verification never came.
        ASSERT_EQ(verifications.size(), c.byUser ? 1u : 0u) << c.what;
        if (c.byUser) {
            EXPECT_EQ(verifications[0], SocialNetwork::PlayServices) << c.what;
        }
    }
}

// One scripted answer and what it must leave behind. The switched flag also steers the test, which
// waits for a second login only when it is set.
struct AnswerCase {
    const char* what;
    int status;
    const char* body;
    int completions;
    const char* storedId;    // googlePlayId in the social state afterwards
    const char* playerName;  // playerName in the social state afterwards
    bool switched;           // the synchronisation logged in again as player 77
    bool disconnected;
};

// Googletest finds this by argument-dependent lookup and prints the sentence for a failing case
// instead of the raw bytes of the struct.
void PrintTo(const AnswerCase& c, std::ostream* out) { *out << c.what; }

class SocialAnswerTest : public SocialSyncTest, public ::testing::WithParamInterface<AnswerCase> {
protected:
    // Counts the logins whose query names this player. The closing ampersand in the search keeps
    // "77" from matching "770", and it relies on another parameter following playerId.
    int LoginsAs(const std::string& playerId) const {
        int n = 0;
        for (const auto& request : server.Requests()) {
            n += request.path == "/players/login" &&
                 request.query.find("playerId=" + playerId + "&") != std::string::npos;
        }
        return n;
    }
};

// Player 1 is logged in and connects an account that is not stored yet. The scripted answer then
// decides whether the id is kept, the player is switched, or nothing is taken over.
TEST_P(SocialAnswerTest, ANewAccountIsSentAndTheAnswerDecidesWhoThePlayerIs) {
    const AnswerCase& c = GetParam();
    ConnectAsPlayerOne();
    MakeSocialSync();
    // Scripted before the connect starts, so the server already has the answer when the request
    // arrives. The path holds player 1, the player ConnectAsPlayerOne logged in.
    server.Script("POST", "/players/1/socialstate", Answer(c.status, c.body));
    social->ConnectToNetwork(Account(SocialNetwork::PlayServices, "g2"));
    // This line is logged in each of the cases, the failed and the nameless answer included, so it
    // is the common sign that the answer was handled. Checks for missing effects would pass too
    // early without it.
    ASSERT_TRUE(
        RunUntil([&] { return console.Contains("HandleConnectToNetworkResponse (result="); }));
    if (c.switched) {
        ASSERT_TRUE(RunUntil([&] { return LoginsAs("77") == 1; }));
        // The login's answer lands some frames after the server saw the request.
        RunUntil([&] { return socialState->GetPlayerName() == c.playerName; });
    }
    // The extra frames give a surplus completion, login or disconnect time to be recorded before
    // the exact counts are compared.
    Frames(10);

    // Kept in a local so that begin, end and the iterator found below belong to one container that
    // is still alive when the iterator is read.
    const auto log = server.Requests();
    const auto connect = std::find_if(
        log.begin(), log.end(), [](const auto& r) { return r.path == "/players/1/socialstate"; });
    ASSERT_NE(connect, log.end());
    EXPECT_EQ(connect->method, "POST");  // the first connect of this network
    // The ampersand after g2 ends the id, so a longer id that merely starts with g2 would not
    // pass.
    EXPECT_NE(connect->query.find("type=PlayServices&id=g2&"), std::string::npos);
    EXPECT_EQ(socialStarts, 1);
    // The start is announced once whatever the answer, but the completion is not: a switch, a
    // nameless answer and a failure each expect 0.
    EXPECT_EQ(socialCompletions, c.completions);
    EXPECT_EQ(socialState->GetGooglePlayId(), c.storedId);
    EXPECT_EQ(socialState->GetPlayerName(), c.playerName);
    EXPECT_EQ(LoginsAs("77"), c.switched ? 1 : 0);
    EXPECT_EQ(!disconnects.empty(), c.disconnected);
    ExpectNoSecretLogged();
}

// The second row's answer carries the same email that ExpectNoSecretLogged searches for, so it
// also proves that a received email stays out of the log, not just a sent one.
INSTANTIATE_TEST_SUITE_P(
    Answers, SocialAnswerTest,
    ::testing::Values(
        AnswerCase{"the same player keeps the new account", 200,
                   R"({"playerId":"1","socialState":{}})", 1, "g2", "", false, false},
        AnswerCase{
            "player 0 changes nothing but the returned state", 200,
            R"({"playerId":"0","socialState":{"playerName":"Ann","email":"ann.player@example.org"}})",
            1, "", "Ann", false, false},
        AnswerCase{"another player is switched to and logged in again", 200,
                   R"({"playerId":"77","socialState":{"playerName":"Bea","googlePlayId":"g2"}})", 0,
                   "g2", "Bea", true, false},
        AnswerCase{"an answer that names no player is dropped", 200,
                   R"({"socialState":{"playerName":"Cid"}})", 0, "", "", false, false},
        AnswerCase{"a failed connect goes to the sync's error handling", 500, "{}", 0, "", "",
                   false, true}),
    [](const ::testing::TestParamInfo<AnswerCase>& info) {
        // Test names may not contain spaces or punctuation, so the sentence in the case cannot
        // serve as one. The first row becomes Case0.
        return "Case" + std::to_string(info.index);
    });

// Follows the same switch to player 77 as above, but stops it halfway: the login as the new player
// is refused, so what the switch itself wrote can be read before a later login replaces it.
TEST_F(SocialSyncTest, AnotherPlayerResetsTheSyncMarksAndTakesTheTokenAway) {
    ConnectAsPlayerOne();
    MakeSocialSync();
    // Shows that a token was there to begin with. The empty token checked further down then means
    // it was removed, not that it was never stored.
    ASSERT_EQ(db->LoadSyncInfo("token"), "server-token");
    server.Script("POST", "/players/1/socialstate",
                  Answer(200, R"({"playerId":"77","socialState":{}})"));
    // The new login fails, so the marks stay as the switch left them.
    server.Script("POST", "/players/login", Answer(400, "{}"));
    social->ConnectToNetwork(Account(SocialNetwork::PlayServices, "g2"));
    // The first login came from ConnectAsPlayerOne, so the second is the one for player 77. The
    // server sees it before its answer is handled, which is why the disconnect is awaited too.
    ASSERT_TRUE(RunUntil([&] { return Requests("/players/login") >= 2 && !disconnects.empty(); }));
    EXPECT_EQ(data::QxPlayerPrefs::GetValue("playerId", ""), "77");
    EXPECT_EQ(db->LoadSyncInfo("token"), "");
    // The two state marks are set back to a fixed early date, whereas the token is emptied.
    EXPECT_EQ(db->LoadSyncInfo("lastStateUpdate"), "2015-01-01T12:00:00Z");
    EXPECT_EQ(db->LoadSyncInfo("lastSharedStateUpdate"), "2015-01-01T12:00:00Z");
    EXPECT_EQ(socialCompletions, 0);
}

// The config names an id for Play Services alone. The connect with "g2" must therefore reach the
// server as "12345", while Facebook's "f2" goes out unchanged.
TEST_F(SocialSyncTest, AConfiguredUserIdStandsInForEveryConnectOfItsNetworkOnly) {
    // The connection steps are spelled out here because the config needs the extra key for the id
    // override.
    WriteConnection(server.BaseUrl(),
                    "\"syncType\": \"OnDemand\", \"fakePlayServicesId\": \"12345\"");
    sync.Init(kernel::RoutineFactory::Instance());
    sync.Handler().RequestTimeout = 2;
    connected = sync.TryConnectToServer();
    connected.Then([this] { resolved = true; });
    ASSERT_TRUE(RunUntil([&] { return resolved; }));
    MakeSocialSync();
    social->ConnectToNetwork(Account(SocialNetwork::PlayServices, "g2"));
    // The first connect is completed before the second starts, which fixes the order of the two
    // ids in the request log.
    ASSERT_TRUE(RunUntil([&] { return socialCompletions == 1; }));
    social->ConnectToNetwork(Account(SocialNetwork::Facebook, "f2"));
    ASSERT_TRUE(RunUntil([&] { return socialCompletions == 2; }));
    const auto log = server.Requests();
    std::vector<std::string> ids;
    for (const auto& request : log) {
        if (request.path != "/players/1/socialstate") continue;
        // Cuts the id out of the query. In "type=PlayServices&id=12345&" the match is at 17, the
        // id begins at 21 and the next ampersand is at 26, so 26 - 17 - 4 gives 5 characters.
        const auto at = request.query.find("&id=");
        ids.push_back(request.query.substr(at + 4, request.query.find('&', at + 1) - at - 4));
    }
    EXPECT_EQ(ids, (std::vector<std::string>{"12345", "f2"}));
    EXPECT_EQ(socialState->GetGooglePlayId(), "12345");
}

// The connecting id equals the stored one, so it completes without a request. Any text put in its
// place would differ from "gc1" and send one.
TEST_F(SocialSyncTest, WithoutAConnectionSectionNoUserIdIsOverridden) {
    std::filesystem::remove(content / "Resources" / "Framework" / "Config" / "connection.json");
    kernel::GameApplication::ResetStatics();
    StoreSocialState(R"({"gameCenterId":"gc1"})");
    MakeSocialSync();
    social->ConnectToNetwork(Account(SocialNetwork::GameCenter, "gc1"));
    Frames(3);
    EXPECT_EQ(socialCompletions,
              1);  // the stored id matched: no name of a key was put in its place
    EXPECT_EQ(Requests("/socialstate"), 0);
}

class ScoresTest : public SocialSyncTest {
protected:
    // Used for counting with Requests, which finds it within the full path of player 0. It must be
    // spelled exactly as in the requests and in the script below.
    static constexpr const char* kPath = "/realtionshipsScore/7";
    // The scripted answer holds rows for 7 and 8 although the tests ask for 7, so they can tell
    // whether the rows or the question decide what is stored. No login takes place, hence player 0
    // in the path.
    void SetUp() override {
        MakeSocialSync();
        server.Script("GET", "/players/0/realtionshipsScore/7",
                      Answer(200, R"([{"id":"7","scores":[{"playerId":"a","score":5}]},)"
                                  R"({"id":"8","scores":[{"playerId":"b","score":9}]}])"));
    }
    // The settings are a shared instance and one test changes the cool-down there, so they are
    // reset to keep that from reaching later tests.
    void TearDown() override { kernel::ZarnSettingsData::Reset(); }
};

TEST_F(ScoresTest, AnswerRowsAreStoredThenTheTableAndTheLevelsAreAnnounced) {
    data::QxPlayerPrefs::SetValue("playerId", "0");
    social->RefreshRelationsScores("7");
    ASSERT_TRUE(RunUntil([&] { return !scoreUpdates.empty(); }));
    EXPECT_EQ(Query("SELECT relationship_score_state_id FROM relationship_score_state ORDER BY 1"),
              "7\n8\n");
    // The table is announced before the scores, so whoever reacts to the scores finds the rows
    // already stored.
    EXPECT_EQ(order, (std::vector<std::string>{"table", "scores"}));
    EXPECT_EQ(scoreUpdates[0], (std::set<std::string>{"7", "8"}));
    // The mark is written under the level that was asked for. The cool-down test below shows that
    // it decides whether the next refresh sends a request.
    EXPECT_TRUE(eng::Prefs::HasKey("rslt_7"));
}

// A real refresh first leaves its mark. Each case then sets the switch and the mark itself, so the
// cases do not depend on their order.
TEST_F(ScoresTest, TheRefreshRespectsItsCoolDown) {
    struct Case {
        const char* what;
        bool coolDown;
        bool stale;  // the last answer lies more than the interval back
        int requests;
    };
    data::QxPlayerPrefs::SetValue("playerId", "0");
    social->RefreshRelationsScores("7");
    ASSERT_TRUE(RunUntil([&] { return !scoreUpdates.empty(); }));
    ASSERT_EQ(Requests(kPath), 1);
    // The mark as a real answer wrote it. Putting it back makes a case begin as if the scores had
    // just arrived, while "0" lies far enough back for the interval to be over.
    const std::string fresh = eng::Prefs::GetString("rslt_7");
    for (const Case c : {Case{"scores stored, asked again at once", true, false, 0},
                         Case{"the interval has passed", true, true, 1},
                         Case{"the cool-down is switched off", false, false, 1}}) {
        kernel::ZarnSettingsData::Instance().SetSocialScoreRefreshCoolDownEnabled(c.coolDown);
        eng::Prefs::SetString("rslt_7", c.stale ? "0" : fresh);
        // Requests add up over the cases, so each one is judged by the difference: 0 while the
        // mark is fresh, 1 when it is old or the cool-down is off.
        const int before = Requests(kPath);
        scoreUpdates.clear();
        social->RefreshRelationsScores("7");
        if (c.requests > 0) {
            EXPECT_TRUE(RunUntil([&] { return !scoreUpdates.empty(); })) << c.what;
        } else {
            // No update is expected here, so there is nothing to wait for and a fixed run of
            // frames has to do.
            Frames(30);
        }
        EXPECT_EQ(Requests(kPath) - before, c.requests) << c.what;
    }
}

// Three kinds of unusable answer: a failed status, an object where a list is expected, and a list
// whose elements have no id or are not objects. None may store or announce anything, yet each
// writes the mark.
TEST_F(ScoresTest, AFailedOrMalformedAnswerKeepsTheStoredScoresButRestartsTheInterval) {
    struct Case {
        const char* what;
        testsupport::ServerAnswer answer;
    };
    data::QxPlayerPrefs::SetValue("playerId", "0");
    for (const Case& c : {Case{"a server error", Answer(400, "{}")},
                          Case{"not a list", Answer(200, R"({"id":"7"})")},
                          Case{"rows without ids", Answer(200, R"([{"scores":[]},5])")}}) {
        server.Script("GET", "/players/0/realtionshipsScore/7", c.answer);
        // Removing the mark lets the next refresh through the cool-down, and its return is the
        // sign that the bad answer has been handled.
        eng::Prefs::DeleteKey("rslt_7");
        order.clear();
        social->RefreshRelationsScores("7");
        EXPECT_TRUE(RunUntil([&] { return eng::Prefs::HasKey("rslt_7"); })) << c.what;
        Frames(5);
        EXPECT_EQ(Query("SELECT count(*) FROM relationship_score_state"), "0\n") << c.what;
        EXPECT_TRUE(order.empty()) << c.what;
        EXPECT_TRUE(scoreUpdates.empty()) << c.what;
    }
}

}  // namespace
}  // namespace onlinetest

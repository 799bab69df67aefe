// The model synchronisation against the stand-in game server, over a real local database.
#include <gtest/gtest.h>

#include "data/prefs/QxPlayerPrefs.h"
#include "engine/Time.h"
#include "kernel/tasks/RoutineFactory.h"
#include "online/sync/SyncFixture.h"

namespace onlinetest {
namespace {

using online::FlowDisconnectReason;
using online::SyncLoopState;
using online::SyncType;
using testsupport::Answer;
using Mode = testsupport::StandInGameServer::Mode;

// The modes are pieces of a JSON object without its braces, since they are put into a larger
// connection config.
constexpr const char* kContinuous = R"("syncType": "Continuous")";
// Written in lower case on purpose: the test that expects SyncType::OnDemand also shows that the
// mode's name is read regardless of case.
constexpr const char* kOnDemand = R"("syncType": "ondemand")";
constexpr const char* kOff = R"("syncType": "Off")";
// The values in a row's sync column: 1 marks a change still to be sent, 0 a row the server already
// has.
constexpr int kUpdated = 0, kOutdated = 1;
// The tests send this with status 200, so the failure has to be recognised from the body and not
// from the status.
constexpr const char* kPlayerNotFound =
    R"({"error":{"message":"User not foundPlayer not found","code":500}})";

// Each section tests something: the config date is the later one and sets the clock, a progress of
// 3 loses to a local 7, and the empty energyState must not count as a change.
const std::string kDownload =
    R"({"lastStateUpdate":"2020-01-01T00:00:00Z","lastConfigUpdate":"2020-03-01T10:00:00Z",)"
    R"("maxProgress":3,"gameData":{"text_config":[{"id":"hello","text":"Hi"}]},)"
    R"("sharedData":{"event_state":[{"id":"ev1","score":4}]},)"
    R"("playerData":{"settingsState":{"language":"fr","sound":false},"energyState":{}}})";

class ModelSyncTest : public SyncFixture {
protected:
    // A save leaves the row outdated, which is what makes it part of the next upload. A failed
    // assertion here ends this helper but not the test that called it.
    void Save(const std::string& state, const std::string& json) {
        ASSERT_TRUE(db->UpdateState(state, json));
    }
    // The bodies of the uploads so far, as they reached the server.
    std::vector<std::string> Uploads() const {
        // Logins go to another path and downloads use GET, so neither is included. The bodies keep
        // the order of arrival, which makes the last one the latest upload.
        std::vector<std::string> bodies;
        for (const auto& r : server.Requests())
            if (r.method == "POST" && r.path == "/players/1") bodies.push_back(r.body);
        return bodies;
    }
};

TEST_F(ModelSyncTest, ContinuousModeStoresTheDownloadAndUploadsALocalSaveWithinFiveSeconds) {
    server.Script("GET", "/players/1", Answer(200, kDownload));
    // Stored before connecting, so the download's lower value of 3 meets an existing 7.
    ASSERT_TRUE(db->SaveSyncInfo("maxProgress", "7"));
    Connect(kContinuous);
    ASSERT_TRUE(RunUntil([&] { return resolved; }));
    EXPECT_EQ(sync.State(), SyncLoopState::Connected);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(data::QxPlayerPrefs::GetValue("playerId", std::string()), "1");
    EXPECT_EQ(db->LoadSyncInfo("token"), "server-token");
    EXPECT_EQ(db->LoadSyncInfo("maxProgress"), "7") << "a lower remote maximum is ignored";
    EXPECT_EQ(console.Count("ModelSync - got a lower remote maxProgress, ignoring it"), 1);
    EXPECT_EQ(configs, (std::vector<data::SyncNames>{{"text_config"}}));
    EXPECT_EQ(shared, (std::vector<data::SyncNames>{{"event_state"}}));
    EXPECT_EQ(states, (std::vector<data::SyncNames>{{"settingsState"}})) << "{} is no change";
    EXPECT_EQ(Query("SELECT text_config_data FROM text_config WHERE text_config_id='hello'"),
              "{\"id\":\"hello\",\"text\":\"Hi\"}\n");
    EXPECT_EQ(Query("SELECT state_data FROM state WHERE state_id='settingsState'"),
              "{\"language\":\"fr\",\"sound\":false}\n");
    // Downloaded rows count as already synchronised. If they were left outdated, the next loop
    // would send the server its own data back.
    EXPECT_EQ(StateSync("settingsState"), kUpdated);
    // The clock runs on after the download, so only the 16 characters down to the minute are
    // compared.
    EXPECT_EQ(clock->GetAsServerString().substr(0, 16), "2020-03-01T10:00");

    Save("currencyState", R"({"coins":12})");
    // At 30 frames a second a five-second loop takes 150 frames. The limit of 300 leaves room for
    // the answer and still rules out a save that is left lying for several loops.
    const int frames = eng::Time::FrameCount();
    ASSERT_TRUE(RunUntil([&] { return StateSync("currencyState") == kUpdated; }));
    // Sent by the next five-second loop, not a later one (the answer's arrival takes real time).
    EXPECT_LT(eng::Time::FrameCount() - frames, 10 * 30);
    const auto uploads = Uploads();
    ASSERT_FALSE(uploads.empty());
    EXPECT_NE(uploads.back().find(R"("currencyState":{"coins":12})"), std::string::npos);
    // The log may name the states that were sent but not show their contents, so a key from inside
    // the saved JSON is searched for.
    for (const auto& entry : console.Entries())
        EXPECT_EQ(entry.text.find("coins"), std::string::npos)
            << "player data logged: " << entry.text;
    EXPECT_EQ(console.Count("1 states (currencyState)"), 1);
}

TEST_F(ModelSyncTest, OnDemandUploadsOnlyWhenAsked) {
    Connect(kOnDemand);
    ASSERT_TRUE(RunUntil([&] { return resolved; }));
    EXPECT_EQ(sync.Type(), SyncType::OnDemand);
    Save("currencyState", R"({"coins":1})");
    // Eight seconds of frames, longer than the five-second loop of the continuous mode, so an
    // upload made without being asked would show.
    Frames(8 * 30);
    EXPECT_TRUE(Uploads().empty());
    EXPECT_EQ(StateSync("currencyState"), kOutdated);
    sync.SyncData();
    ASSERT_TRUE(RunUntil([&] { return StateSync("currencyState") == kUpdated; }));
    EXPECT_EQ(Uploads().size(), 1u);
}

// The connect resolves although nothing was contacted, so a caller waiting for it is not held up.
// SyncData only logs a line, and the saved row stays outdated.
TEST_F(ModelSyncTest, OffResolvesAtOnceAndSendsNothing) {
    Connect(kOff);
    EXPECT_TRUE(resolved) << "Off resolves at once";
    Save("currencyState", R"({"coins":2})");
    sync.SyncData();
    Frames(8 * 30);
    EXPECT_EQ(server.RequestCount(), 0);
    EXPECT_EQ(StateSync("currencyState"), kOutdated);
    EXPECT_EQ(
        console.Count("SyncData will only work when syncType is OnDemand, sync type is now Off"),
        1);
}

// Being disconnected and the end of the connect wait are separate events. The first comes when the
// request gives up after three tries, the second when the wait times out, and the caller is then
// released without a connection.
TEST_F(ModelSyncTest, ARefusedServerEndsTheConnectWaitAndTheLoopTriesAgainLater) {
    WriteConnection(
        "http://127.0.0.1:" + std::to_string(testsupport::StandInGameServer::RefusedPort()) + "/",
        kContinuous);
    sync.Init(kernel::RoutineFactory::Instance());
    // Short waits keep the three tries and the retries after them from taking long.
    sync.Handler().RequestTimeout = 0.5f;
    sync.Handler().RequestFailWaitTime = 0.2f;
    sync.TryConnectToServer().Then([this] { resolved = true; });
    ASSERT_TRUE(RunUntil([&] { return !disconnects.empty(); }));
    EXPECT_EQ(disconnects.front(), FlowDisconnectReason::CantReachServer);
    EXPECT_EQ(sync.State(), SyncLoopState::DisconnectedOnHold);
    EXPECT_EQ(console.Count("Failed to perform request 3 times. Canceling request."), 1);
    ASSERT_TRUE(RunUntil([&] { return resolved; }));
    EXPECT_EQ(console.Count("ModelSync - Timing out..."), 1);
    EXPECT_EQ(completions, 1);
    // Still refused: the loop keeps trying, further apart each time.
    ASSERT_TRUE(RunUntil([&] { return disconnects.size() >= 3; }));
    // Each disconnect after the first follows a hold that has ended, so three disconnects have two
    // resumes between them.
    EXPECT_EQ(console.Count("Resuming after hold"), 2);
}

TEST_F(ModelSyncTest, AnExpiredTokenLogsInAgainAndTheUploadGoesThrough) {
    Connect(kContinuous);
    ASSERT_TRUE(RunUntil([&] { return sync.State() == SyncLoopState::Connected; }));
    // Shortened once connected, so the new login after the refused upload does not have to sit out
    // the usual hold.
    sync.holdRetryWait = 1;
    server.Script("POST", "/players/1", Answer(401, "{}"));
    Save("currencyState", R"({"coins":5})");
    ASSERT_TRUE(RunUntil([&] { return !disconnects.empty(); }));
    EXPECT_EQ(disconnects.front(), FlowDisconnectReason::ExpiredToken);
    EXPECT_EQ(StateSync("currencyState"), kOutdated) << "a failed upload gives its rows back";
    // Done while the loop is still on hold. With the script left in place the repeated upload
    // would be refused again.
    server.ClearScripts();
    // Taken before the retry, so the later check counts just the logins that the expired token
    // caused.
    const int logins = Count("POST", "/players/login");
    ASSERT_TRUE(RunUntil([&] { return StateSync("currencyState") == kUpdated; }));
    EXPECT_EQ(Count("POST", "/players/login"), logins + 1);
}

// Without a running loop nothing logs in again by itself. The next SyncData has to do both, the
// login and then the upload of the row that was given back, and must not be turned away as called
// too early.
TEST_F(ModelSyncTest, OnDemandLogsInAgainAfterAnExpiredTokenAtTheNextSyncData) {
    Connect(kOnDemand);
    ASSERT_TRUE(RunUntil([&] { return resolved; }));
    server.Script("POST", "/players/1", Answer(401, "{}"));
    Save("currencyState", R"({"coins":5})");
    sync.SyncData();
    ASSERT_TRUE(RunUntil([&] { return !disconnects.empty(); }));
    EXPECT_EQ(disconnects.front(), FlowDisconnectReason::ExpiredToken);
    server.ClearScripts();
    const int logins = Count("POST", "/players/login");
    sync.SyncData();
    ASSERT_TRUE(RunUntil([&] { return StateSync("currencyState") == kUpdated; }));
    EXPECT_EQ(Count("POST", "/players/login"), logins + 1);
    EXPECT_EQ(sync.State(), SyncLoopState::Connected);
    EXPECT_EQ(console.Count("Sync Data was called before sync state is ready"), 0);
}

// While the upload hangs, "best" goes from 150 to 180 and "new" is first saved with 5, so the
// answer's 150 and 0 for them are dropped. "kept" and "old" were not touched meanwhile and take 11
// and 2, and the unknown "other" is added.
TEST_F(ModelSyncTest, AnUploadAnswerNeverOverwritesASharedRowSavedWhileItWasInFlight) {
    Connect(kOnDemand);
    ASSERT_TRUE(RunUntil([&] { return resolved; }));
    const auto write = [&](const char* id, int score, data::SyncStatus status) {
        ASSERT_TRUE(db->WriteSharedState(
            "event_state", id,
            R"({"id":")" + std::string(id) + R"(","score":)" + std::to_string(score) + "}",
            status));
    };
    write("best", 150, data::SyncStatus::Outdated);
    write("kept", 10, data::SyncStatus::Outdated);
    write("old", 1, data::SyncStatus::Updated);
    // The server holds the request back, which opens a gap between sending and answering in which
    // the two local saves below can fall.
    server.SetMode(Mode::Hang);
    sync.SyncData();
    // The saves must not start before the request has arrived, or they could still become part of
    // the upload.
    ASSERT_TRUE(RunUntil([&] { return Count("POST", "/players/1") == 1; }));
    write("best", 180, data::SyncStatus::Outdated);  // saved again while the upload is in flight
    write("new", 5, data::SyncStatus::Outdated);     // saved first while it is in flight
    server.Script("POST", "/players/1",
                  Answer(200, R"({"listStateData":{"event_state":[{"id":"best","score":150},)"
                              R"({"id":"kept","score":11},{"id":"old","score":2},)"
                              R"({"id":"new","score":0},{"id":"other","score":3}]}})"));
    server.SetMode(Mode::Answer);
    server.Release();
    // Logged once the answer has been written to the database, so the rows can be read from here
    // on.
    ASSERT_TRUE(RunUntil([&] { return console.Count("rows updated") == 1; }));
    const auto score = [&](const char* id) {
        return Query("SELECT event_state_data FROM event_state WHERE event_state_id='" +
                     std::string(id) + "'");
    };
    EXPECT_EQ(score("best"), "{\"id\":\"best\",\"score\":180}\n");
    EXPECT_EQ(SharedSync("event_state", "best"), kOutdated) << "it goes with the next upload";
    EXPECT_EQ(score("new"), "{\"id\":\"new\",\"score\":5}\n");
    EXPECT_EQ(score("kept"), "{\"id\":\"kept\",\"score\":11}\n") << "unchanged since sent";
    EXPECT_EQ(score("old"), "{\"id\":\"old\",\"score\":2}\n");
    EXPECT_EQ(score("other"), "{\"id\":\"other\",\"score\":3}\n");
}

// The wait times out while the login is still unanswered. When the answer does come it has to be
// used, since a second login would show in the count of 1.
TEST_F(ModelSyncTest, ALateLoginAnswerAfterTheTimeOutIsTakenNotSentAgain) {
    server.SetMode(Mode::Hang);
    Connect(R"("syncType": "Continuous", "syncLoopLength": 2)", 15);
    ASSERT_TRUE(RunUntil([&] { return resolved; }));
    // Confirms that the connect resolved through the time-out and not through an answer, which the
    // rest of the test builds on.
    EXPECT_TRUE(sync.IsTimeOut());
    server.Release();
    ASSERT_TRUE(RunUntil([&] { return sync.State() == SyncLoopState::Connected; }));
    server.SetMode(Mode::Answer);
    EXPECT_EQ(Count("POST", "/players/login"), 1);
    EXPECT_EQ(completions, 2) << "the time-out, then the stored download";
}

// The server accepts the login as player 44 but then does not know that player. The stored id goes
// back to "0" and the state mark is emptied, so the login after the hold asks for a new player.
TEST_F(ModelSyncTest, PlayerNotFoundStartsOverAsANewPlayerAfterTheHold) {
    server.Script("POST", "/players/login", Answer(200, R"({"playerId":44,"token":"t"})"));
    server.Script("GET", "/players/44", Answer(200, kPlayerNotFound));
    Connect(kContinuous);
    ASSERT_TRUE(RunUntil([&] { return !disconnects.empty(); }));
    EXPECT_EQ(data::QxPlayerPrefs::GetValue("playerId", std::string()), "0");
    EXPECT_EQ(db->LoadSyncInfo("lastStateUpdate"), "");
    EXPECT_EQ(sync.State(), SyncLoopState::DisconnectedOnHold);
    EXPECT_EQ(starts, 1);
    // With the scripts gone, the login after the hold gets the server's usual answer, which is
    // player 1.
    server.ClearScripts();
    ASSERT_TRUE(RunUntil([&] { return sync.State() == SyncLoopState::Connected; }));
    EXPECT_EQ(data::QxPlayerPrefs::GetValue("playerId", std::string()), "1")
        << "logged in again as the new player the server made";
    EXPECT_EQ(db->LoadSyncInfo("lastStateUpdate"), "2020-01-01T00:00:00Z");
}

// A failed login of any kind waits out the hold before the next one: with holds of 5, 10 and
// 20 s the continuous loop logs in at about 0, 5, 15 and 35 s of a minute.
struct FailedLoginCase {
    const char* what;
    testsupport::ServerAnswer answer;
    // The factor between logins and requests. Four logins make 4 x 3 = 12 requests for the server
    // error and 4 x 1 = 4 for the unknown player.
    int attemptsPerLogin;  // a server error is retried by the request itself
};
void PrintTo(const FailedLoginCase& c, std::ostream* out) { *out << c.what; }

class FailedLoginTest : public ModelSyncTest,
                        public ::testing::WithParamInterface<FailedLoginCase> {};

TEST_P(FailedLoginTest, TheNextLoginWaitsOutTheHold) {
    server.Script("POST", "/players/login", GetParam().answer);
    Connect(kContinuous);
    // One minute at 30 frames a second. The holds put the logins at 0, 0 + 5, 5 + 10 and 15 + 20
    // seconds, and the fifth falls after the minute.
    Frames(60 * 30);
    EXPECT_EQ(Count("POST", "/players/login"), 4 * GetParam().attemptsPerLogin);
    // Four in both cases, because the tries within one login count as a single failure.
    EXPECT_EQ(disconnects.size(), 4u);
}

INSTANTIATE_TEST_SUITE_P(Answers, FailedLoginTest,
                         ::testing::Values(FailedLoginCase{"a server error", Answer(500, "{}"), 3},
                                           FailedLoginCase{"player not found",
                                                           Answer(200, kPlayerNotFound), 1}));

// A login answer's player id is taken only within the signed 64-bit range.
struct PlayerIdCase {
    const char* what;
    // Placed into the JSON unquoted, so a row chooses between a number and a text by bringing its
    // own quotes.
    const char* playerId;  // as it stands in the answer
    const char* stored;    // the preference afterwards; "0" when the login failed
};
void PrintTo(const PlayerIdCase& c, std::ostream* out) { *out << c.what; }

class LoginPlayerIdTest : public ModelSyncTest,
                          public ::testing::WithParamInterface<PlayerIdCase> {};

TEST_P(LoginPlayerIdTest, IsStoredOnlyWhenItFitsSigned64Bits) {
    const PlayerIdCase& c = GetParam();
    // The starting value doubles as the mark of a refusal: when the id is not taken, the
    // preference still reads "0".
    data::QxPlayerPrefs::SetValue("playerId", "0");
    server.Script("POST", "/players/login",
                  Answer(200, std::string(R"({"playerId":)") + c.playerId + R"(,"token":"t"})"));
    Connect(kOnDemand);
    // A login that was taken and one that was refused both leave this state, so the wait ends in
    // each case.
    ASSERT_TRUE(RunUntil([&] { return sync.State() != SyncLoopState::LoggingIn; }));
    EXPECT_EQ(data::QxPlayerPrefs::GetValue("playerId", std::string()), c.stored);
    const bool refused = std::string(c.stored) == "0";
    EXPECT_EQ(sync.State() == SyncLoopState::DisconnectedOnHold, refused);
}

// The limits are 2^63 - 1 and -2^63, each tested with its own value and the one just beyond. With
// all 64 bits set, a plain conversion to signed would give -1, which looks like a valid id.
INSTANTIATE_TEST_SUITE_P(
    Answers, LoginPlayerIdTest,
    ::testing::Values(PlayerIdCase{"just past the top", "9223372036854775808", "0"},
                      PlayerIdCase{"all 64 bits set", "18446744073709551615", "0"},
                      PlayerIdCase{"past the bottom", "-9223372036854775809", "0"},
                      PlayerIdCase{"past the top, as text", R"("9223372036854775808")", "0"},
                      PlayerIdCase{"the top itself", "9223372036854775807", "9223372036854775807"},
                      PlayerIdCase{"the bottom itself", "-9223372036854775808",
                                   "-9223372036854775808"}));

TEST_F(ModelSyncTest, AServerFailingEverySecondAnswerLosesNoChange) {
    Connect(kContinuous);
    ASSERT_TRUE(RunUntil([&] { return sync.State() == SyncLoopState::Connected; }));
    sync.holdRetryWait = 1;
    // Turned on after the connection stands, so the first login is not affected. From here uploads
    // and repeated logins can both be hit.
    server.FailEvery(2, Answer(400, "{}"));
    ASSERT_TRUE(db->WriteSharedState("event_state", "ev9", R"({"id":"ev9","score":1})",
                                     data::SyncStatus::Outdated));
    // Six saves 1.5 seconds apart cover about nine seconds, so they fall before, during and after
    // uploads, some of which fail.
    for (int coins = 1; coins <= 6; ++coins) {
        Save("currencyState", R"({"coins":)" + std::to_string(coins) + "}");
        Frames(45);
    }
    // Both kinds of row must end up synchronised: the state that keeps changing and the shared row
    // that was written once.
    ASSERT_TRUE(RunUntil([&] {
        return StateSync("currencyState") == kUpdated &&
               SharedSync("event_state", "ev9") == kUpdated;
    }));
    const auto uploads = Uploads();
    EXPECT_NE(uploads.back().find(R"({"coins":6})"), std::string::npos)
        << "the last save reached the server";
    bool sharedSent = false;
    for (const auto& body : uploads) sharedSent |= body.find("\"ev9\"") != std::string::npos;
    EXPECT_TRUE(sharedSent);
    // Proves that failures really occurred. Without one, the test would say nothing about
    // recovering from them.
    EXPECT_FALSE(disconnects.empty());
}

// The upload carries the first save, and its success must not mark the newer one as sent.
// Otherwise the coins would stay at 1 on the server with nothing left to correct them.
TEST_F(ModelSyncTest, ASuccessfulUploadMarksOnlyTheRowsItCarried) {
    Connect(kOnDemand);
    ASSERT_TRUE(RunUntil([&] { return resolved; }));
    Save("currencyState", R"({"coins":1})");
    server.SetMode(Mode::Hang);
    sync.SyncData();
    ASSERT_TRUE(RunUntil([&] { return Count("POST", "/players/1") == 1; }));
    Save("currencyState", R"({"coins":2})");  // saved again while the upload is in flight
    // A state that the hanging upload does not contain at all, so its success must leave this row
    // outdated too.
    Save("energyState", R"({"charge":3})");
    server.SetMode(Mode::Answer);
    server.Release();
    ASSERT_TRUE(RunUntil([&] { return console.Count("rows updated") == 1; }));
    EXPECT_EQ(StateSync("currencyState"), kOutdated);
    EXPECT_EQ(StateSync("energyState"), kOutdated);
    // The second upload shows that the newer save was kept and not just left marked: its body has
    // to contain 2 coins.
    sync.SyncData();
    ASSERT_TRUE(RunUntil([&] { return StateSync("currencyState") == kUpdated; }));
    EXPECT_NE(Uploads().back().find(R"({"coins":2})"), std::string::npos);
}

}  // namespace
}  // namespace onlinetest

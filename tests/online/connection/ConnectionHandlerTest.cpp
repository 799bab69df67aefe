// The game-server client against the stand-in server on loopback.
#include <gtest/gtest.h>

#include "data/prefs/QxPlayerPrefs.h"
#include "engine/Time.h"
#include "kernel/tasks/RoutineFactory.h"
#include "online/OnlineFixture.h"
#include "online/connection/ConnectionHandler.h"

namespace onlinetest {
namespace {

using online::ConnectionHandler;
using RequestType = ConnectionHandler::RequestType;
using Result = ConnectionHandler::RequestResult;
using Mode = testsupport::StandInGameServer::Mode;

// The two tokens are distinct texts, so ExpectNoSecretLogged can find either of them with a plain
// search.
constexpr const char* kLoginToken = "login-secret-7";
constexpr const char* kSocialToken = "social-secret-9";

class ConnectionHandlerTest : public OnlineFixture {
protected:
    ConnectionHandlerTest() {
        // The handler takes its token header from this database record, as the raw login request
        // below shows.
        db.info = {{"token", kLoginToken}, {"lastStateUpdate", "2015-01-01T12:00:00Z"}};
    }

    // Initialises the handler (reading the settings now) and sends one request to its end.
    void Send(RequestType type, std::string data = {}, online::SocialConnectData social = {},
              std::string table = {}) {
        // Init runs again for each request, so a server address or player id that a test changed
        // since the last Send takes effect.
        handler.Init(&db, &kernel::RoutineFactory::Instance());
        handler.RequestTimeout = timeout;
        // Without this reset the wait below would end at once on the count of an earlier Send. The
        // fields result and answer are not reset and keep their old values until the callback
        // runs.
        calls = 0;
        auto& host = kernel::RoutineFactory::Instance();
        // The arguments are copied into the lambda, while the handler and the result fields are
        // reached through the fixture.
        host.StartRoutine([&, type, data, social, table] {
            return handler.SendRequest(
                type,
                [this](Result r, const std::string& text) {
                    // Counted rather than flagged, so a test can tell that a request with several
                    // attempts still reports to its caller just once.
                    ++calls;
                    result = r;
                    answer = text;
                },
                data, social, table);
        });
        // A failed ASSERT leaves only Send, not the test that called it, so the checks after the
        // call still run, on whatever result and answer held before.
        ASSERT_TRUE(RunUntil([&] { return calls > 0; }));
    }
    int Lines(const std::string& fragment) const { return console.Count(fragment); }
    // Goes through the entries one by one, so that a failure prints the very entry that holds a
    // token.
    void ExpectNoSecretLogged() const {
        for (const auto& entry : console.Entries()) {
            EXPECT_EQ(entry.text.find(kLoginToken), std::string::npos) << entry.text;
            EXPECT_EQ(entry.text.find(kSocialToken), std::string::npos) << entry.text;
        }
    }

    // Declared before the handler, which gets its address in Init, and therefore destroyed after
    // it.
    SyncInfoDB db;
    ConnectionHandler handler;
    // Generous for answered exchanges on a loaded machine; cases of a silent server shorten it.
    float timeout = 5.0f;
    int calls = 0;
    Result result = Result::Ok;
    std::string answer;
};

TEST_F(ConnectionHandlerTest, TheLoginRequestGoesOutByteForByteAndIsLoggedMasked) {
    Send(RequestType::Login);
    EXPECT_EQ(result, Result::Ok);
    EXPECT_EQ(answer, R"({"playerId":1,"token":"server-token"})");
    const auto log = server.Requests();
    ASSERT_EQ(log.size(), 1u);
    const std::string host = "127.0.0.1:" + std::to_string(server.Port());
    // The whole request is compared as raw text, so header order and spelling count too. The body
    // of a login is a single space, which is why Content-Length is 1.
    EXPECT_EQ(log[0].raw,
              "POST /players/login?playerId=0&platform=Android HTTP/1.1\r\n"
              "Host: " +
                  host +
                  "\r\n"
                  "Accept: */*\r\n"
                  "token: login-secret-7\r\n"
                  "clientVersion: 1.0.0\r\n"
                  "clientConfigVersion: 7\r\n"
                  "Content-Length: 1\r\n"
                  "Content-Type: application/json\r\n"
                  "\r\n"
                  " ");
    // The first Log entry must be the request line. It shows the same address and headers as the
    // raw request, except that the token's value is replaced by ***.
    EXPECT_EQ(
        console.Texts(eng::LogKind::Log).at(0),
        "<b><color=green>ConnectionHandler</color></b>: SERVER REQUEST: LoginRequest (POST) info: "
        "\n"
        "Url=http://" +
            host +
            "/players/login?playerId=0&platform=Android\n"
            "Headers: \"token\"=\"***\" \"clientVersion\"=\"1.0.0\" \"clientConfigVersion\"=\"7\" "
            "\"Content-Length\"=\"1\" \"Content-Type\"=\"application/json\" \n"
            "Body: ");
    ExpectNoSecretLogged();
}

TEST_F(ConnectionHandlerTest, FinishedExchangesAreClassifiedAndOnlyTransientOnesRetried) {
    struct Case {
        const char* what;
        testsupport::ServerAnswer answer;
        Mode mode;
        Result expected;
        // The total number of sends, the first one included: 1 means no retry, 3 means two
        // retries.
        int attempts;
        const char* line;  // a log line the case must write, or nullptr
    };
    // Swaps the status line of an ordinary 200 answer, for wordings and protocol versions that a
    // plain status code does not give.
    auto withLine = [](const char* line) {
        testsupport::ServerAnswer a = testsupport::Answer(200, "{}");
        a.statusLine = line;
        return a;
    };
    // The code inside the object is 401, but it does not decide the outcome: under 200 and under
    // 500 alike the result is OkWithErrorInside, and the 500 is then not retried.
    const std::string error401 = R"({"error":{"message":"expired","type":"auth","code":401}})";
    // A QxSTATUS header outranks the status line: 100 under a 500 counts as Ok, and 17 under a 200
    // as ClientUpdateRequired. A number such as 503 is passed on as it is, while "soon" counts as
    // an internal server error. Status lines are matched as whole texts, so "HTTP/1.0 200 OK" and
    // a 201 fall to internal server error too. Of the results listed, just InternalServerError and
    // CantReachServer are tried three times.
    const Case cases[] = {
        {"200 OK", testsupport::Answer(200, "{}"), Mode::Answer, Result::Ok, 1, nullptr},
        {"an error object under 200", testsupport::Answer(200, error401), Mode::Answer,
         Result::OkWithErrorInside, 1, nullptr},
        {"an error object under 500", testsupport::Answer(500, error401), Mode::Answer,
         Result::OkWithErrorInside, 1, nullptr},
        {"301", testsupport::Answer(301, "{}"), Mode::Answer, Result::MovedPermanently, 1, nullptr},
        {"400", testsupport::Answer(400, "{}"), Mode::Answer, Result::BadRequest, 1, nullptr},
        {"401", testsupport::Answer(401, "{}"), Mode::Answer, Result::UnAuthorized, 1, nullptr},
        {"404", testsupport::Answer(404, "{}"), Mode::Answer, Result::NotFound, 1, nullptr},
        {"500", testsupport::Answer(500, "{}"), Mode::Answer, Result::InternalServerError, 3,
         nullptr},
        {"the other 500 wording", withLine("HTTP/1.1 500 Internal ServerError"), Mode::Answer,
         Result::InternalServerError, 3, nullptr},
        {"a 201 line", testsupport::Answer(201, "{}"), Mode::Answer, Result::InternalServerError, 3,
         "Got response status: \"HTTP/1.1 201 Created\" (handling as internal server error)"},
        {"200 of another protocol version", withLine("HTTP/1.0 200 OK"), Mode::Answer,
         Result::InternalServerError, 3, "Got response status: \"HTTP/1.0 200 OK\""},
        {"QxSTATUS 100", testsupport::Answer(500, "{}", {{"QxSTATUS", "100"}}), Mode::Answer,
         Result::Ok, 1, nullptr},
        {"QxSTATUS 17", testsupport::Answer(200, "{}", {{"QxSTATUS", "17"}}), Mode::Answer,
         Result::ClientUpdateRequired, 1, nullptr},
        {"QxSTATUS 503 passes on", testsupport::Answer(200, "{}", {{"QxSTATUS", "503"}}),
         Mode::Answer, static_cast<Result>(503), 1, nullptr},
        {"QxSTATUS that is no number", testsupport::Answer(200, "{}", {{"QxSTATUS", "soon"}}),
         Mode::Answer, Result::InternalServerError, 3, nullptr},
        {"a body that is no JSON", testsupport::Answer(200, "<html>"), Mode::Answer, Result::Ok, 1,
         nullptr},
        {"a dropped connection", testsupport::Answer(200, "{}"), Mode::Drop,
         Result::CantReachServer, 3, "Request result - can't reach server"},
        {"a silent server, ended by the time-out", testsupport::Answer(200, "{}"), Mode::Hang,
         Result::CantReachServer, 3, "Request result - can't reach server"},
    };
    for (const auto& c : cases) {
        server.ClearLog();
        console.Clear();
        server.SetMode(c.mode);
        server.Script("GET", "/version", c.answer);
        // A silent server uses up the full time-out on each of three attempts, about 0.9 s at 0.3
        // s each instead of 15 s at the usual 5.
        timeout = c.mode == Mode::Hang ? 0.3f : 5.0f;
        Send(RequestType::GetVersion);
        // Lets go of exchanges still held by Mode::Hang, so that they do not reach into the next
        // case.
        server.Release();
        EXPECT_EQ(result, c.expected) << c.what;
        // However many attempts were made, the caller hears of the outcome once.
        EXPECT_EQ(calls, 1) << c.what;
        // libcurl sends once more by itself when a kept connection dies before any answer.
        EXPECT_GE(server.RequestCount(), c.attempts) << c.what;
        // The count must be exact except for a dropped connection, where 3 or 4 requests are
        // accepted.
        EXPECT_LE(server.RequestCount(), c.attempts + (c.mode == Mode::Drop ? 1 : 0)) << c.what;
        // At least once, because a case that is retried may write its line on each attempt.
        if (c.line) {
            EXPECT_GE(Lines(c.line), 1) << c.what;
        }
    }
}

TEST_F(ConnectionHandlerTest, ARefusedServerIsTriedThreeTimesThenCanceled) {
    struct Case {
        const char* what;
        // The server refuses in both cases. The ping alone decides whether the failure is reported
        // as CantReachServer or as NoInternet.
        bool pingUp;
        Result expected;
        const char* probeLine;
    };
    const Case cases[] = {
        {"with the ping up", true, Result::CantReachServer, "Request result - can't reach server"},
        {"with the ping down", false, Result::NoInternet, "Request result - no internet"},
    };
    // Written once for both cases, since each Send initialises the handler again and reads this
    // address.
    WriteConnection(
        "http://127.0.0.1:" + std::to_string(testsupport::StandInGameServer::RefusedPort()) + "/");
    for (const auto& c : cases) {
        console.Clear();
        c.pingUp ? PingUp() : PingDown();
        const float start = eng::Time::UnscaledTime();
        Send(RequestType::GetData);
        EXPECT_EQ(result, c.expected) << c.what;
        EXPECT_EQ(calls, 1) << c.what;
        EXPECT_FALSE(answer.empty()) << c.what << ": the transport's error text";
        // Three attempts leave three request lines and three probe lines, but only two retry
        // lines: #1 after the first failure and #2 after the second. The third failure writes the
        // cancel line instead of a "retrying #3".
        EXPECT_EQ(Lines("SERVER REQUEST: GetDataRequest (GET) "), 3) << c.what;
        EXPECT_EQ(Lines(c.probeLine), 3) << c.what;
        const std::string name = online::ConnectionHandler::ResultName(c.expected);
        EXPECT_EQ(Lines("Request [GetData] failed with result [" + name + "] retrying #1"), 1)
            << c.what;
        EXPECT_EQ(Lines("Request [GetData] failed with result [" + name + "] retrying #2"), 1)
            << c.what;
        EXPECT_EQ(Lines("retrying #3"), 0) << c.what;
        EXPECT_EQ(Lines("Failed to perform request 3 times. Canceling request."), 1) << c.what;
        EXPECT_GE(eng::Time::UnscaledTime() - start, 1.0f) << c.what << ": two waits of 0.5 s";
        ExpectNoSecretLogged();
    }
}

TEST_F(ConnectionHandlerTest, ValuesAreEscapedSoTheyCannotAddSegmentsOrParameters) {
    online::SocialConnectData social;
    social.network = online::SocialNetwork::Facebook;
    // Each of the characters / ? & = has a meaning of its own in a URL. Unescaped, this id would
    // end the value at the & and add a parameter named d.
    social.userId = "a/b?c&d=e";
    social.userToken = std::string(kSocialToken) + "&x=1";
    social.userName = "Jane Doe";
    social.email = "j@x.org";
    // The player id becomes a path segment, so its slashes must arrive as %2F. Otherwise the path
    // would have extra segments and could climb out of /players.
    data::QxPlayerPrefs::SetValue("playerId", "7/../admin");
    Send(RequestType::ConnectToSocialNetwork, {}, social);
    auto log = server.Requests();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].method, "GET");
    EXPECT_EQ(log[0].path, "/players/7%2F..%2Fadmin/socialstate");
    // In the query a space is written as +, and a field without a value, here playerImage, is
    // still sent with nothing after the equals sign.
    EXPECT_EQ(
        log[0].query,
        "type=Facebook&id=a%2Fb%3Fc%26d%3De&socialToken=social-secret-9%26x%3D1&playerName=Jane+Doe"
        "&playerEmail=j%40x.org&playerImage=");
    // The log masks the token and the e-mail address but leaves the player's name readable. The
    // mask has to cover the whole token value, including the escaped "&x=1" at its end.
    EXPECT_EQ(Lines("socialToken=***&playerName=Jane+Doe&playerEmail=***&"), 1);
    EXPECT_EQ(Lines("j%40x.org"), 0);
    ExpectNoSecretLogged();

    server.ClearLog();
    // Back to a plain id, so the next request tests the event name alone.
    data::QxPlayerPrefs::SetValue("playerId", "0");
    Send(RequestType::EventSystemRegistration, "..");
    log = server.Requests();
    ASSERT_EQ(log.size(), 1u);
    // A segment made of nothing but two dots gets the dots escaped as well, because as ".." it
    // would mean the parent folder. In "7/../admin" above the dots stay, since with the slashes
    // escaped they are just part of a longer segment.
    EXPECT_EQ(log[0].path, "/events/%2E%2E/players/0");
}

TEST_F(ConnectionHandlerTest, BodiesAndTheirLengthsFollowTheRequest) {
    struct Case {
        const char* what;
        RequestType type;
        std::string data;
        bool firstConnect;
        std::string method;
        std::string path;
        std::string body;
        std::string logged;  // the request line's body part
    };
    // The é takes two bytes in UTF-8, so this text has 33 characters but 34 bytes. A length
    // counted in characters would cut off the last brace, and the log must say 34 bytes.
    const std::string json = R"({"playerData":{"s":{"name":"é"}}})";
    // 122 characters long. The log keeps the first 100, the opening bracket and 99 spaces, while
    // the server must still get all of it.
    const std::string longJson = "[" + std::string(120, ' ') + "]";
    // The body depends on the type of request: the caller's data, a fixed marker for a first
    // connect, one space for a POST without data, or nothing for a GET. The first connect also
    // turns the social request into a POST, where the ordinary one above is a GET.
    const Case cases[] = {
        {"sync: its JSON, counted in bytes, logged as its size only", RequestType::SyncData, json,
         false, "POST", "/players/0", json, "\nBody: " + std::to_string(json.size()) + " bytes"},
        {"upload: at most 100 characters logged", RequestType::UploadConfig, longJson, false,
         "POST", "/admin/gamedata/item_config", longJson, "\nBody: " + longJson.substr(0, 100)},
        {"first connect: the marker", RequestType::ConnectToSocialNetwork, "", true, "POST",
         "/players/0/socialstate", "FirstTimeConnect", "\nBody: FirstTimeConnect"},
        {"refresh: one space", RequestType::RefreshRelationships, "", false, "POST",
         "/players/0/refreshRelationships", " ", "\nBody: "},
        {"country: none", RequestType::GetCountry, "", false, "GET", "/country", "",
         "\nBody: none"},
    };
    for (const auto& c : cases) {
        server.ClearLog();
        console.Clear();
        online::SocialConnectData social;
        social.firstTimeConnect = c.firstConnect;
        // The table name is handed over for each type, although among these cases it shows up only
        // in the upload's path.
        Send(c.type, c.data, social, "item_config");
        const auto log = server.Requests();
        ASSERT_EQ(log.size(), 1u) << c.what;
        EXPECT_EQ(log[0].method, c.method) << c.what;
        EXPECT_EQ(log[0].path, c.path) << c.what;
        EXPECT_EQ(log[0].body, c.body) << c.what;
        // Holds for the empty body as well: the country request carries the length "0", the
        // refresh with its single space "1".
        EXPECT_EQ(log[0].Header("Content-Length"), std::to_string(c.body.size())) << c.what;
        EXPECT_EQ(log[0].Header("Content-Type"), "application/json") << c.what;
        // Guards the index 0 on the next line. The console was cleared before Send, so entry 0 is
        // the first thing this request wrote.
        ASSERT_FALSE(console.Entries().empty()) << c.what;
        // Comparing the end of the entry also shows that nothing follows the logged part, so
        // neither the sync data nor the rest of the long upload can come after it.
        EXPECT_TRUE(console.Entries()[0].text.ends_with(c.logged))
            << c.what << console.Entries()[0].text;
    }
}

TEST_F(ConnectionHandlerTest, AnUnsentRequestNeverReportsThePreviousOutcome) {
    // A successful request comes first, so that a leftover Ok and its answer would show up in the
    // checks after the second one.
    Send(RequestType::GetVersion);
    ASSERT_EQ(result, Result::Ok);
    server.ClearLog();
    // With an empty table name the upload does not reach the server. It still counts as a failed
    // exchange and runs through all three attempts, which is why the log line below appears three
    // times.
    Send(RequestType::UploadConfig, "[{}]", {}, "");
    EXPECT_EQ(result, Result::CantReachServer);
    EXPECT_EQ(answer, "");
    EXPECT_EQ(server.RequestCount(), 0);
    EXPECT_EQ(Lines("www is null. Handling as CantReachServer."), 3);
}

TEST_F(ConnectionHandlerTest, AMissingServerSettingFallsBackToThePlaceholder) {
    WriteConnection("");
    // No database is given here, so the token header is still present but has an empty value.
    handler.Init(nullptr, &kernel::RoutineFactory::Instance());
    EXPECT_EQ(handler.BaseAddress(), ConnectionHandler::kPlaceholderServer);
    EXPECT_EQ(handler.Headers(), (ConnectionHandler::HeaderTable{{"token", ""},
                                                                 {"clientVersion", "1.0.0"},
                                                                 {"clientConfigVersion", "7"},
                                                                 {"Content-Length", "1"}}));
}

}  // namespace
}  // namespace onlinetest

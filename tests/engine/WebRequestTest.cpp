// Web requests over the engine's transfers, against the stand-in server on loopback.
#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <thread>

#include "engine/Behaviour.h"
#include "engine/SceneObject.h"
#include "engine/net/WebRequest.h"
#include "engine/test/TempFolder.h"
#include "engine/test/TestEngine.h"
#include "support/StandInGameServer.h"

namespace {

using eng::WebRequest;
using testsupport::StandInGameServer;

// The engine is declared before the server, so the server is destroyed first, while the engine
// still exists.
class WebRequestTest : public ::testing::Test {
protected:
    // Steps frames until the request is done (bounded; a loopback answer takes a few frames).
    bool RunUntilDone(const std::shared_ptr<WebRequest>& request) {
        return engine.RunUntil(
            [&] {
                // Test frames pass much faster than real time. Without this short sleep the limit
                // could be used up before the loopback answer had time to arrive.
                if (!request->IsDone()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
                return request->IsDone();
            },
            5000);
    }

    eng::test::TestEngine engine;
    StandInGameServer server;
};

// Yields the request itself, so the routine rests until the request is done and reads the answer
// only then.
class Fetcher : public eng::Behaviour {
public:
    // The URL is taken by value because a coroutine keeps its own copy of such a parameter; a
    // reference to the caller's temporary string would dangle once the routine resumes in a later
    // frame.
    eng::Routine Fetch(std::string url) {
        auto request = WebRequest::Get(std::move(url))->Send();
        co_yield request;
        text = request->Text();
    }
    // Empty until the routine has resumed, which is what the test waits for.
    std::string text;
};

TEST_F(WebRequestTest, AGetIsTakenInByTheFrameLoopAndResumesItsRoutine) {
    auto* fetcher = eng::SceneObject::Create("fetcher")->AddComponent<Fetcher>();
    fetcher->StartRoutine(fetcher->Fetch(server.BaseUrl() + "country"));
    // Watches the routine's result and not the request, so it ends only when the frame loop has
    // both taken in the answer and resumed the routine.
    ASSERT_TRUE(engine.RunUntil(
        [&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            return !fetcher->text.empty();
        },
        5000));
    EXPECT_EQ(fetcher->text, R"({"country":"US"})");
}

TEST_F(WebRequestTest, APostSendsItsBodyAndHeadersInOrderOverHttp11) {
    auto request = WebRequest::Post(server.BaseUrl() + "players/login?playerId=0", "é x",
                                    {{"token", ""}, {"b-second", "2"}, {"a-third", "3"}})
                       ->Send();
    ASSERT_TRUE(RunUntilDone(request));
    EXPECT_EQ(request->Error(), "");
    EXPECT_EQ(request->StatusLine(), "HTTP/1.1 200 OK");
    ASSERT_FALSE(request->ResponseHeaders().empty());
    // The status line is kept among the response headers too, as the first entry, under the name
    // "STATUS".
    EXPECT_EQ(request->ResponseHeaders().front().first, "STATUS");
    EXPECT_EQ(request->ResponseHeader("content-type"), "application/json");
    EXPECT_EQ(request->DownloadedBytes(), request->Text().size());

    const auto log = server.Requests();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_TRUE(log[0].raw.starts_with("POST /players/login?playerId=0 HTTP/1.1\r\n"))
        << log[0].raw;
    // The headers go out in the order given: sorting would put a-third before b-second. The token
    // with an empty value is still sent, as "token:" with nothing after the colon.
    EXPECT_NE(log[0].raw.find("token:\r\nb-second: 2\r\na-third: 3\r\n"), std::string::npos)
        << log[0].raw;
    EXPECT_EQ(log[0].body, "é x");
    // With an Expect header the client could hold back the body until the server agrees to take
    // it; the body has to go out without that extra step.
    EXPECT_EQ(log[0].Header("Expect"), "");
}

TEST_F(WebRequestTest, FailedExchangesEndDoneWithTheTransportError) {
    const eng::test::TempFolder folder;
    std::ofstream(folder / "file.txt") << "on disk";
    // The failed flag means that the exchange itself broke down. An error status from the server
    // does not count, so the "nowhere" case expects no error and the body "not found".
    struct Case {
        const char* what;
        StandInGameServer::Mode mode;
        std::string url;
        bool failed;
        std::string body;
    };
    const std::string base = server.BaseUrl();
    const Case cases[] = {
        {"an HTTP error status is an answer", StandInGameServer::Mode::Answer, base + "nowhere",
         false, "not found"},
        {"a refused port", StandInGameServer::Mode::Answer,
         "http://127.0.0.1:" + std::to_string(StandInGameServer::RefusedPort()) + "/", true, ""},
        {"a server that hangs, ended by the time-out", StandInGameServer::Mode::Hang,
         base + "version", true, ""},
        {"a server that drops the connection", StandInGameServer::Mode::Drop, base + "version",
         true, ""},
        {"a local file", StandInGameServer::Mode::Answer,
         "file://" + (folder / "file.txt").string(), false, "on disk"},
        {"a missing local file", StandInGameServer::Mode::Answer,
         "file://" + (folder / "none.txt").string(), true, ""},
    };
    for (const auto& c : cases) {
        server.SetMode(c.mode);
        auto request = WebRequest::Get(c.url);
        // Set before Send and short, since the hanging server never answers by itself and this
        // limit is what ends that case.
        request->SetTimeout(std::chrono::milliseconds(200));
        request->Send();
        ASSERT_TRUE(RunUntilDone(request)) << c.what;
        EXPECT_EQ(!request->Error().empty(), c.failed) << c.what << ": " << request->Error();
        EXPECT_EQ(request->Text(), c.body) << c.what;
        // A failed exchange must leave neither text nor a byte count: the expected body is then
        // empty and the size 0.
        EXPECT_EQ(request->DownloadedBytes(), c.body.size()) << c.what;
        // Lets go of what the Hang case left waiting before the next case sets another mode.
        server.Release();
    }
}

TEST_F(WebRequestTest, ABlockingWaitNeedsNoFrameAndGivesUpAtItsLimit) {
    auto answered = WebRequest::Get(server.BaseUrl() + "ping")->Send();
    // No frame is run in this test, so the wait has to bring the request to its end by itself.
    EXPECT_TRUE(answered->WaitBlocking(std::chrono::seconds(5)));
    EXPECT_EQ(answered->Text(), "pong");

    server.SetMode(StandInGameServer::Mode::Hang);
    auto held = WebRequest::Get(server.BaseUrl() + "ping")->Send();
    // Reaching the limit only ends the wait and returns false; it is the Abort below that ends the
    // request, at once and with the error "aborted".
    EXPECT_FALSE(held->WaitBlocking(std::chrono::milliseconds(100)));
    held->Abort();
    EXPECT_TRUE(held->IsDone());
    EXPECT_EQ(held->Error(), "aborted");
    server.Release();
}

// Builds its own engine in place of the fixture's, because the settling option must be set before
// the engine is made.
TEST(WebRequestSettling, InVirtualTimeAFrameWaitsForTheAnswerHoweverLateItComes) {
    eng::EngineOptions options;
    options.settleWeb = true;
    eng::test::TestEngine engine(options);
    StandInGameServer server;
    server.SetMode(StandInGameServer::Mode::Hang);
    auto request = WebRequest::Get(server.BaseUrl() + "ping")->Send();
    // The answer is let go only once the server holds the request, whenever that is (or once the
    // frame is over, should it not have waited).
    std::atomic<bool> stepped = false;
    // The server answers only after this thread releases it, so a frame that did not wait would
    // return with the request unfinished and the check below would fail.
    std::thread releaser([&] {
        while (server.RequestCount() == 0 && !stepped) std::this_thread::yield();
        server.Release();
    });
    engine.RunFrames(1);
    // Ends the other thread's loop even if the request never reached the server; otherwise the
    // join would wait forever. It is atomic because one thread writes it while the other reads it.
    stepped = true;
    releaser.join();
    ASSERT_TRUE(request->IsDone());
    EXPECT_EQ(request->Text(), "pong");
}

}  // namespace

/*
 * Runs a log provider against a loopback socket listener and checks the records it sends, its
 * address choice and its behaviour when the connection fails. Once active, the provider takes over
 * from the installed one, announces the known modules and then sends one record per log line; with
 * passthrough on, it also hands lines to the provider it replaced. The fixture saves the
 * listener's address first, because a provider connects as soon as it is activated.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/Console.h"
#include "engine/Prefs.h"
#include "engine/SceneObject.h"
#include "engine/net/test/LoopbackListener.h"
#include "engine/test/ConsoleCapture.h"
#include "engine/test/TestEngine.h"
#include "foundation/ConfigDocumentLookup.h"
#include "foundation/RegisterFoundation.h"
#include "foundation/log/FrameStamp.h"
#include "foundation/log/LoggerModules.h"
#include "foundation/log/ServerLoggerProvider.h"
#include "foundation/test/LogCapture.h"
#include "meta/Registry.h"

namespace {

using foundation::CoreLogger;
using foundation::ServerLoggerProvider;

// Splits at each CR LF and drops the separators. Text after the last separator is left out, so a
// record that is not yet complete is not returned.
std::vector<std::string> SplitRecords(const std::string& text) {
    std::vector<std::string> records;
    std::size_t start = 0;
    for (std::size_t at = text.find("\r\n"); at != std::string::npos;
         at = text.find("\r\n", start)) {
        records.push_back(text.substr(start, at - start));
        start = at + 2;
    }
    return records;
}

class ServerLoggerProviderTest : public ::testing::Test {
protected:
    // The engine is built in the body because its options must be set first, hence the pointer
    // member. The saved address leads every provider made later to this fixture's listener.
    ServerLoggerProviderTest() {
        options_.fixedStep = 0.5f;
        engine_ = std::make_unique<eng::test::TestEngine>(options_);
        ServerLoggerProvider::SetServerAddress("127.0.0.1", listener_.Port());
    }
    ~ServerLoggerProviderTest() override {
        // The engine goes first, while the listener and the capture that its providers use still
        // exist.
        engine_.reset();
        foundation::ConfigDocumentLookup::Install(nullptr);
        eng::Console::SetFilter(consoleFilter_);
    }

    // Made on an inactive object, so the settings can be changed before it takes over.
    ServerLoggerProvider* Make(bool passthrough = true) {
        eng::SceneObject* object = eng::SceneObject::Create("LogServer");
        object->SetActive(false);
        auto* provider = object->AddComponent<ServerLoggerProvider>();
        provider->passthrough = passthrough;
        object->SetActive(true);
        return provider;
    }

    // Registration records of every module known now, then the "provider set" record.
    static std::vector<std::string> Greeting(const std::string& time) {
        std::vector<std::string> records;
        for (const std::string& name : CoreLogger::Modules())
            records.push_back("+node|" + name + "|MorvaskLog");
        records.push_back("+log|MorvaskLog|ServerLoggerProvider|debug|" + time + ":provider set");
        return records;
    }

    // Members are initialized in the order they are declared, so the filter is noted before the
    // engine is created and can be restored at the end.
    const uint32_t consoleFilter_ = eng::Console::Filter();
    foundation::test::LoggerSandbox sandbox_;
    foundation::test::LogCapture capture_;  // the provider that the log server replaces
    eng::test::LoopbackListener listener_;
    eng::EngineOptions options_;
    std::unique_ptr<eng::test::TestEngine> engine_;
};

TEST_F(ServerLoggerProviderTest, AnnouncesModulesThenStreamsLinesAndPassesThem) {
    // Has to come before the provider is made, so that these modules are part of its greeting.
    foundation::LoggerModules::Register();
    ServerLoggerProvider* provider = Make();
    ASSERT_TRUE(provider->IsConnected());
    EXPECT_EQ(CoreLogger::Provider(), provider);
    auto expected = Greeting("0");
    const std::size_t greeting = expected.size();
    ASSERT_EQ(SplitRecords(listener_.ReadLines(static_cast<int>(greeting))), expected);
    EXPECT_EQ(expected[0], "+node|Default|MorvaskLog");

    engine_->RunFrames(3);  // 1.5 s
    CoreLogger::LogWarning(foundation::LoggerModules::Tasks, "slow task");
    // The name is not registered, so its line is sent without a +node record before it.
    CoreLogger::LogError("Unregistered", "broke");
    CoreLogger::LogInfo("Hidden", "the switch is off");
    expected.push_back("+log|MorvaskLog|Tasks|warning|1.5:slow task");
    expected.push_back("+log|MorvaskLog|Unregistered|error|1.5:broke");
    // The listener returns everything received since the start, so the greeting is counted and
    // compared again along with the two new records. The info line is absent because the switch is
    // off.
    EXPECT_EQ(SplitRecords(listener_.ReadLines(static_cast<int>(greeting) + 2)), expected);

    // passthrough: the lines also reached the provider that was replaced
    ASSERT_GE(capture_.Lines().size(), 3u);
    const auto& last = capture_.Lines().back();
    EXPECT_EQ(last.module, "Unregistered");
    EXPECT_EQ(last.message, "broke");
    EXPECT_TRUE(capture_.Contains("provider set"));
    EXPECT_TRUE(capture_.Contains("slow task"));
}

TEST_F(ServerLoggerProviderTest, EscapesFieldsSoNoTextCanForgeARecord) {
    Make(false);
    const std::size_t greeting = Greeting("0").size();
    // Tries each character that has a meaning in a record: the field separator, the line break and
    // the escape sign itself, plus a letter outside ASCII.
    CoreLogger::LogError("Mod|ule", "a|b\r\n+log|MorvaskLog|Fake|error|0:forged\\ caf\xc3\xa9");
    const auto records = SplitRecords(listener_.ReadLines(static_cast<int>(greeting) + 1));
    // An unescaped line break in the message would have split it into further records.
    ASSERT_EQ(records.size(), greeting + 1);
    // The separator becomes \x7c, CR and LF become visible \r and \n, and a backslash is doubled.
    // The two bytes of the accented letter together become one question mark.
    EXPECT_EQ(records.back(),
              "+log|MorvaskLog|Mod\\x7cule|error|0:a\\x7cb\\r\\n+"
              "log\\x7cMorvaskLog\\x7cFake\\x7cerror\\x7c0:forged\\\\ caf?");
    EXPECT_FALSE(capture_.Contains("forged"));  // passthrough off
}

TEST_F(ServerLoggerProviderTest, MissingListenerWarnsOnceAndFallsBack) {
    listener_.Stop();
    eng::test::ConsoleCapture console;
    for (const bool passthrough : {true, false}) {
        SCOPED_TRACE(passthrough ? "passthrough on" : "passthrough off");
        capture_.Clear();
        ServerLoggerProvider* provider = Make(passthrough);
        EXPECT_FALSE(provider->IsConnected());
        // The failure is reported through the replaced provider, so with passthrough off nothing
        // arrives there.
        ASSERT_EQ(capture_.Count("failed to connect to socket: "), passthrough ? 1 : 0);
        CoreLogger::LogWarning("Tasks", "after");
        EXPECT_EQ(capture_.Contains("after"), passthrough);
        // Without a connection no send is attempted, so there is no send error either.
        EXPECT_EQ(console.Count("socket.Send fail"), 0);
        eng::SceneObject::Destroy(provider->Owner());
        // The destroyed object is gone only after a frame has run; the check for the restored
        // provider has to wait for that.
        engine_->RunFrames(1);
        EXPECT_EQ(CoreLogger::Provider(), &capture_);  // the logger got its provider back
    }
}

TEST_F(ServerLoggerProviderTest, ASendFailureDropsTheConnectionAndReportsOnTheConsole) {
    ServerLoggerProvider* provider = Make();
    // Reads the whole greeting first, so that the drop hits an established connection.
    listener_.ReadLines(static_cast<int>(Greeting("0").size()));
    listener_.DropClient();
    eng::test::ConsoleCapture console;
    const std::string big(64 * 1024, 'x');
    // Sends to a closed peer can succeed for a while because the system buffers them. Large lines
    // are repeated until the provider notices, at most 100 times so that the test ends.
    for (int i = 0; i < 100 && provider->IsConnected(); ++i) CoreLogger::LogError(big);
    EXPECT_FALSE(provider->IsConnected());
    // Reported on the console directly and once; the line logged afterwards does not try the
    // socket again, so the count stays at 1.
    EXPECT_EQ(console.Count("ServerLoggerProvider: socket.Send fail 1 "), 1);
    capture_.Clear();
    CoreLogger::LogError("still heard");
    EXPECT_TRUE(capture_.Contains("still heard"));
    EXPECT_EQ(console.Count("socket.Send fail"), 1);
}

TEST_F(ServerLoggerProviderTest, DestroyingEitherOfTwoChainedProvidersLeavesTheOtherWorking) {
    struct Case {
        const char* what;
        bool firstGoes;
    };
    for (const Case c : {Case{"the replaced provider goes first", true},
                         Case{"the later provider goes first", false}}) {
        SCOPED_TRACE(c.what);
        capture_.Clear();
        eng::test::LoopbackListener firstServer;
        eng::test::LoopbackListener secondServer;
        // The saved address is shared by all providers, so it has to be switched before each one
        // is made.
        ServerLoggerProvider::SetServerAddress("127.0.0.1", firstServer.Port());
        ServerLoggerProvider* first = Make();
        ServerLoggerProvider::SetServerAddress("127.0.0.1", secondServer.Port());
        ServerLoggerProvider* second = Make();
        ASSERT_TRUE(first->IsConnected());
        ASSERT_TRUE(second->IsConnected());
        // Only the number of records is used, as the time is no longer 0 in the second round.
        const int greeting = static_cast<int>(Greeting("0").size());

        // The chain runs from the second provider to the first and on to the capture. Whichever
        // link goes, the other must still reach the capture and must not call into the destroyed
        // one.
        eng::SceneObject::Destroy((c.firstGoes ? first : second)->Owner());
        engine_->RunFrames(1);
        CoreLogger::LogWarning("Tasks", "after");
        EXPECT_TRUE(capture_.Contains("after"));
        // The first server also got the second provider's "provider set", passed down to it.
        const std::string& kept = c.firstGoes ? secondServer.ReadLines(greeting + 1)
                                              : firstServer.ReadLines(greeting + 2);
        // The time is taken from the current frame because the clock moves on with each round.
        EXPECT_EQ(SplitRecords(kept).back(), "+log|MorvaskLog|Tasks|warning|" +
                                                 std::string(foundation::FrameStamp().Text()) +
                                                 ":after");

        eng::SceneObject::Destroy((c.firstGoes ? second : first)->Owner());
        engine_->RunFrames(1);
        // With both gone the logger is back at the capture, not at a provider that was destroyed
        // earlier.
        EXPECT_EQ(CoreLogger::Provider(), &capture_);
        capture_.Clear();
        CoreLogger::LogWarning("Tasks", "alone");
        EXPECT_TRUE(capture_.Contains("alone"));
    }
}

TEST_F(ServerLoggerProviderTest, ChoosesTheSavedAddressThenTheDocumentThenTheDefault) {
    // Not attached to any object, as only its address lookup is used here.
    ServerLoggerProvider provider;
    foundation::ConfigDocumentLookup::Install([](std::string_view id) {
        return id == "serverLogger" ? nlohmann::json{{"ip", "10.0.0.2"}, {"port", 4000}}
                                    : nlohmann::json();
    });
    // The fixture saved the listener's address, which wins although the document offers another
    // one.
    EXPECT_EQ(provider.GetServerAddress().ToString(),
              "127.0.0.1:" + std::to_string(listener_.Port()));

    struct Saved {
        const char* ip;
        int port;
    };
    // Each pair is incomplete, which removes the saved address instead of storing half of it; the
    // document then decides.
    for (const Saved saved : {Saved{"127.0.0.9", 0}, Saved{"", 5000}}) {
        ServerLoggerProvider::SetServerAddress(saved.ip, saved.port);
        EXPECT_FALSE(ServerLoggerProvider::HasSavedServerAddress());
        EXPECT_EQ(provider.GetServerAddress().ToString(), "10.0.0.2:4000");
    }
    foundation::ConfigDocumentLookup::Install(nullptr);
    EXPECT_EQ(provider.GetServerAddress().ToString(), "127.0.0.1:28777");
    ASSERT_TRUE(provider.GetRemoteEndPoint());

    foundation::ConfigDocumentLookup::Install([](std::string_view) {
        return nlohmann::json{{"ip", "not-an-ip"}};
    });
    // An address that cannot be parsed gives an empty result here instead of an exception.
    EXPECT_FALSE(provider.GetRemoteEndPoint());
}

TEST_F(ServerLoggerProviderTest, AnAddressThatIsNoEndPointIsReportedAsAConnectFailure) {
    // A host name is no numeric address, so no end point comes of it; the provider reports this
    // once, in the same way as a refused connection.
    ServerLoggerProvider::SetServerAddress("server.example", 28777);
    ServerLoggerProvider* provider = Make();
    EXPECT_FALSE(provider->IsConnected());
    EXPECT_EQ(capture_.Count("failed to connect to socket: "), 1);
}

}  // namespace

namespace {

TEST(ServerLoggerProviderType, IsRegisteredWithItsSettings) {
    meta::Registry registry;
    foundation::RegisterFoundation(registry);
    const meta::TypeInfo* info = registry.FindByName("ServerLoggerProvider");
    ASSERT_NE(info, nullptr);
    ASSERT_TRUE(info->HasFields());
    // The temporary provider lives until the end of this statement, long enough for its fields to
    // be written.
    const meta::Json fields = info->WriteFields(&*std::make_unique<ServerLoggerProvider>());
    EXPECT_EQ(fields["defaultServer"]["ip"], "127.0.0.1");
    EXPECT_EQ(fields["defaultServer"]["port"], 28777);
    EXPECT_EQ(fields["passthrough"], true);
    EXPECT_EQ(fields["sendTimeout"], 1000);
}

}  // namespace

// The SDK's start-up against the stand-in native side: the native start, the ready event after
// resumes once consent is done, the start command, the back key and malformed native messages.
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <sstream>

#include "engine/App.h"
#include "engine/Console.h"
#include "engine/Input.h"
#include "engine/Time.h"
#include "engine/test/ConsoleCapture.h"
#include "engine/test/TestEngine.h"
#include "kernel/signals/KernelSignals.h"
#include "meta/Registry.h"
#include "meta/TypeBuilder.h"
#include "platform/ioc/Context.h"
#include "platform/native/NativeRuntime.h"
#include "platform/native/StandInNativeSide.h"
#include "publishing/qxp/QxPAds.h"
#include "publishing/qxp/QxPCore.h"
#include "publishing/qxp/QxPPrivacySettings.h"
#include "publishing/qxp/QxPSocial.h"
#include "publishing/services/YoxaSocialService.h"
#include "publishing/yoxa/YOXAMgr.h"
#include "publishing/yoxa/YOxaCoreInitializer.h"
#include "publishing/yoxa/YoxaCrashToolService.h"
#include "publishing/yoxa/YoxaEventSystem.h"

namespace publishing {
namespace {

// The platform string separates the Android cases from the desktop one, where no native call is
// expected.
eng::EngineOptions Options(const char* platform) {
    eng::EngineOptions options;
    options.contentPath = GLIMMER_CONTENT_DIR;
    options.platform = platform;
    return options;
}

// Reads the file as it stands, so the comparison with the first engineStart argument is exact,
// whitespace included. A file that cannot be opened gives an empty string rather than an error.
std::string PackedConfig() {
    std::ifstream in(std::string(GLIMMER_CONTENT_DIR) + "/StreamingAssets/yoxa_google.json");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Bound to the context by address, so the injected command and the test body write to and read
// from the same object.
struct Journal {
    std::vector<std::string> lines;
};

// Stands for the commands after the SDK's in the start sequence.
class NextCommand : public ioc::Command {
public:
    // Not owned. The context fills it through Inject before Execute uses it.
    Journal* journal = nullptr;
    template <class I>
    void Inject(I& in) {
        in(journal);
    }
    // The line appears only when the sequence has got past SetupYoxaCommand, which makes it the
    // evidence that start-up did not hold the sequence up.
    void Execute() override { journal->lines.push_back("next"); }
};

// Builds an engine and a context with the start sequence bound, but starts nothing. Each test
// calls Start() itself, so it can first set how the native side will behave, for example the
// consent delay.
class PublishingStart : public ::testing::Test {
protected:
    explicit PublishingStart(const char* platform = "Android") : engine(Options(platform)) {
        // The registry is global while the fixture is built anew for each test, so the static
        // limits the registration to one per process.
        static bool registered = [] {
            meta::Registry::Global().Type<NextCommand>("test::NextCommand");
            return true;
        }();
        (void)registered;
        // Emplaced in the body, not in the initializer list, so that NextCommand is registered
        // before the context is built on the registry.
        context.emplace(meta::Registry::Global());
        auto& in = context->Injection();
        in.Bind<Journal>().ToValue(&journal);
        in.Bind<YoxaSessionStartSignal>().ToSingleton();
        in.Bind<YoxaRestartAppSignal>().ToSingleton();
        in.Bind<kernel::FirstSceneLoadedSignal>().ToSingleton();
        in.Bind<kernel::StartSignal>().ToSingleton();
        in.Bind<kernel::IYoxaCoreInitializer>().To<YOxaCoreInitializer>().ToSingleton();
        // The sequence makes NextCommand wait for SetupYoxaCommand. Without it the journal would
        // say nothing about whether the set-up command had finished.
        context->Commands()
            .Bind<kernel::StartSignal>()
            .To<SetupYoxaCommand>()
            .To<NextCommand>()
            .InSequence()
            .Once();
        // Added before any Start(), so the first session start cannot be missed. Game times are
        // kept rather than a bare count.
        context->Injection().GetInstance<YoxaSessionStartSignal>()->AddListener(
            [this] { sessionStarts.push_back(eng::Time::GameTime()); });
    }

    native::StandInNativeSide& Native() { return native::Runtime::Current().StandIn(); }
    void Start() { context->Injection().GetInstance<kernel::StartSignal>()->Dispatch(); }

    // The order of these members matters. The console comes first so that it captures what the
    // engine logs while starting, and destruction runs in reverse, so the context goes before the
    // journal it points to and before the engine.
    eng::test::ConsoleCapture console;
    eng::test::TestEngine engine;
    Journal journal;
    std::optional<ioc::Context> context;
    std::vector<float> sessionStarts;
};

// No frame runs between Start() and the first checks, so everything up to the engineStart
// arguments has to happen inside the dispatch itself.
TEST_F(PublishingStart,
       StartsTheNativeSideOnceWithThePackedConfigurationAndGoesOnInsideTheCommand) {
    Start();
    // The initializer resolved inside Execute: the next command already ran.
    EXPECT_EQ(journal.lines, std::vector<std::string>{"next"});
    EXPECT_EQ(context->Commands().HeldCount(), 0u);
    // An ASSERT because the next checks dereference LastCall("engineStart"), which needs a
    // recorded call.
    ASSERT_EQ(Native().CallCount("engineStart"), 1);
    EXPECT_EQ(native::ValueAs<std::string>(Native().LastCall("engineStart")->args.at(0)),
              PackedConfig());
    EXPECT_NE(native::ValueAs<native::ObjectPtr>(Native().LastCall("engineStart")->args.at(1)),
              nullptr);
    EXPECT_EQ(Native().CallCount("setup"), 1);
    // A second set-up, straight on the manager, followed by a second of frames: the count staying
    // at 1 covers both an immediate and a delayed repeat of the native start.
    YOXAMgr::Instance().Setup({}, {});
    engine.RunSeconds(1);
    EXPECT_EQ(Native().CallCount("engineStart"), 1);
}

// The event needs both the 0.2 s wait after the resume and the consent, so it comes at the later
// of the two: a delay of 0 gives 0.2, a delay of 1 gives 1.0.
TEST(PublishingReady, TheReadyEventFollowsEachResumeByAFifthOfASecondOnceConsentIsDone) {
    eng::test::ConsoleCapture console;
    struct Case {
        const char* what;
        float consentDelay;
        float readyAt;  // the first session start, seconds of game time
    };
    const Case cases[] = {
        {"consent before the first resume's wait ends", 0.0f, 0.2f},
        {"consent after it: ready at the consent", 1.0f, 1.0f},
    };
    for (const Case& c : cases) {
        // Each case gets its own engine and context, so the consent and set-up state of one case
        // cannot carry over into the next.
        eng::test::TestEngine run(Options("Android"));
        // Has to be set before Init, which brings the native side up.
        native::Runtime::Current().StandIn().SetConsentDelay(c.consentDelay);
        ioc::Context ctx(meta::Registry::Global());
        ctx.Injection().Bind<YoxaSessionStartSignal>().ToSingleton();
        ctx.Injection().Bind<YoxaRestartAppSignal>().ToSingleton();
        ctx.Injection().Bind<kernel::FirstSceneLoadedSignal>().ToSingleton();
        ctx.Injection()
            .Bind<kernel::IYoxaCoreInitializer>()
            .To<YOxaCoreInitializer>()
            .ToSingleton();
        std::vector<float> starts;
        // Game time need not be zero here, so the starts are measured from this point, just before
        // Init.
        const float t0 = eng::Time::GameTime();
        ctx.Injection().GetInstance<YoxaSessionStartSignal>()->AddListener(
            [&] { starts.push_back(eng::Time::GameTime() - t0); });
        // The promise is already resolved although the session start is still to come:
        // initialization does not wait for consent.
        EXPECT_TRUE(
            ctx.Injection().GetInstance<kernel::IYoxaCoreInitializer>()->Init().IsResolved())
            << c.what;
        // Runs half a second beyond the expected moment, to 0.7 s and 1.5 s, so that a surplus
        // second event would also be counted.
        run.RunSeconds(c.readyAt + 0.5f);
        ASSERT_EQ(starts.size(), 1u) << c.what;
        // Events land on frames, not on exact times; the tolerance absorbs that step.
        EXPECT_NEAR(starts[0], c.readyAt, 0.07f) << c.what;
    }
}

TEST_F(PublishingStart, EveryReturnToTheForegroundBringsAnotherSessionStart) {
    Start();
    // Half a second is well past the 0.2 s wait, so the first session start has come and the pause
    // below begins from a settled state.
    engine.RunSeconds(0.5f);
    ASSERT_EQ(sessionStarts.size(), 1u);
    engine.GetEngine().SetPaused(true);
    // Frames run while paused, so the pause and the return are not folded into one frame.
    engine.RunFrames(2);
    engine.GetEngine().SetPaused(false);
    engine.RunSeconds(0.5f);
    EXPECT_EQ(sessionStarts.size(), 2u);
    EXPECT_TRUE(console.Contains("NATIVE CALL OnNativeAndroidResume"));
}

TEST_F(PublishingStart, WithoutConsentDoneThereIsNoSessionStart) {
    // Far longer than the two seconds run below. The wait after the resume is over by then, which
    // leaves the consent as the one thing holding the event back.
    Native().SetConsentDelay(100);
    Start();
    engine.RunSeconds(2);
    EXPECT_TRUE(sessionStarts.empty());
}

// The answer follows the native setting in both directions, and the two recorded calls show that
// each press asks again instead of reusing an earlier answer.
TEST_F(PublishingStart, TheNativeSideDecidesWhetherItConsumesTheBackKey) {
    Start();
    YOxaCoreServices services;
    Native().SetConsumesBackKey(true);
    EXPECT_TRUE(services.OnBackPressed());
    Native().SetConsumesBackKey(false);
    EXPECT_FALSE(services.OnBackPressed());
    EXPECT_EQ(Native().CallCount("onBackPressed"), 2);
}

TEST_F(PublishingStart, MalformedOrUndeclaredNativeMessagesChangeNothing) {
    Start();
    engine.RunSeconds(0.5f);
    YoxaEventSystem* hub = YoxaEventSystem::Instance();
    ASSERT_NE(hub, nullptr);
    int locations = 0, pauses = 0;
    std::string lastLocation;
    hub->onLocationLoadedEvent.Subscribe([&](std::string location, int64_t) {
        ++locations;
        lastLocation = location;
    });
    hub->pauseGameMusicEvent.Subscribe([&](bool) { ++pauses; });
    int ready = 0;
    QxPInterstitials::ReadyEvent().Subscribe([&](bool) { ++ready; });
    // Start-up has already produced its own session start, so the cases compare with this baseline
    // instead of zero.
    const size_t before = sessionStarts.size();

    struct Case {
        const char* what;
        bool toHub;
        const char* method;
        const char* text;
    };
    // The cases take two routes: a plugin receiver addressed by object name, or the hub through
    // the proxy interface. For the hub the method name is itself data, so a real method such as
    // PauseGameMusicEventNotification must still be ignored when it is no entry point.
    const Case cases[] = {
        {"not JSON to a receiver", false, "OnInterstitialLoaded", "{loaded:"},
        {"missing key to a receiver", false, "OnInterstitialLoaded", "{\"error\":\"\"}"},
        {"wrong kind to a receiver", false, "OnInterstitialLoaded", "{\"loaded\":\"yes\"}"},
        {"array as consent mode", false, "OnRemoteConsentModeReady", "[1,2]"},
        {"closed without a decision", false, "OnRewardedAdsClosed", "nonsense"},
        {"a hub method that is no entry point", true, "OnYOXAReady", ""},
        {"a hub method that is no entry point, with text", true, "PauseGameMusicEventNotification",
         "true"},
        {"an unknown hub method", true, "Destroy", ""},
    };
    for (const Case& c : cases) {
        if (c.toHub) {
            native::Runtime::Current().CallProxy(
                native::kSyncDelegateInterface, "sendSyncMessage",
                native::Args{std::string(c.method), std::string(c.text)});
        } else {
            native::Runtime::Current().SendMessage(native::kPluginsObject, c.method, c.text);
        }
        // A message may be handled on a later frame than the one that sent it; checking without
        // this frame could pass before anything was handled.
        engine.RunFrames(1);
        EXPECT_EQ(ready, 0) << c.what;
        EXPECT_EQ(pauses, 0) << c.what;
        EXPECT_EQ(sessionStarts.size(), before) << c.what;
    }
    // A location message that does not parse still reports, with the fallback location.
    native::Runtime::Current().CallProxy(
        native::kSyncDelegateInterface, "sendSyncMessage",
        native::Args{std::string("OnLocationLoaded"), std::string("{}")});
    engine.RunFrames(1);
    // The counter is never reset, so exactly 1 also shows that none of the cases above reported a
    // location.
    EXPECT_EQ(locations, 1);
    EXPECT_EQ(lastLocation, "ErrorLocation");
}

TEST_F(PublishingStart, AdSourcesAnswerThroughTheReceivers) {
    Start();
    engine.RunFrames(2);
    int pauses = 0, resumes = 0;
    // One event carries both directions: true pauses the music, false resumes it.
    QxPCore::PauseGameMusicEvent().Subscribe([&](bool p) { p ? ++pauses : ++resumes; });
    std::vector<bool> readiness;
    QxPRewardedAds::ReadyEvent().Subscribe([&](bool r) { readiness.push_back(r); });
    EXPECT_FALSE(QxPRewardedAds::IsReady());
    Native().SetReady(native::AdSource::RewardedAds, true);
    engine.RunFrames(1);
    // Exactly one entry: the change to ready is reported once, with no leading false for the
    // earlier state.
    EXPECT_EQ(readiness, std::vector<bool>{true});

    struct Case {
        const char* what;
        bool accepted;
        bool reward;
        bool shown;
        std::optional<bool> result;  // after the next frame
    };
    // In the refused case the reward decision is true and the result still false, so a refusal
    // outweighs the decision.
    const Case cases[] = {
        {"watched", true, true, true, true},
        {"closed early", true, false, true, false},
        {"refused: the result comes before Show returns", false, true, false, false},
    };
    for (const Case& c : cases) {
        Native().SetShowAccepted(native::AdSource::RewardedAds, c.accepted);
        Native().SetRewardDecision(c.reward);
        std::vector<bool> results;
        const bool shown = QxPRewardedAds::Show("unlock", [&](bool r) { results.push_back(r); });
        EXPECT_EQ(shown, c.shown) << c.what;
        // An accepted ad must not answer inside Show, so nothing is recorded yet; a refused one
        // has already answered once.
        EXPECT_EQ(results.size(), c.accepted ? 0u : 1u) << c.what;
        engine.RunFrames(2);
        ASSERT_EQ(results.size(), 1u) << c.what;  // one close per shown ad
        EXPECT_EQ(results[0], *c.result) << c.what;
    }
    // Two of the three ads were accepted, and each paused and resumed the music once. The refused
    // one touched neither counter.
    EXPECT_EQ(pauses, 2);
    EXPECT_EQ(resumes, 2);
}

TEST_F(PublishingStart, OneSignInAnswerPerRequestReachesTheHub) {
    Start();
    auto social = YOXAMgr::Instance().GetSocial();
    ASSERT_NE(social, nullptr);
    std::vector<bool> answers;
    YoxaEventSystem::Instance()->onSocialAuthenticate.Subscribe(
        [&](bool ok) { answers.push_back(ok); });
    // The outcome is set before the request, since the request is what makes the native side
    // answer.
    Native().SetSignInResult(false);
    social->Authenticate();
    engine.RunFrames(2);
    Native().SetSignInResult(true);
    // Init also counts as a request: it brings the second answer, true, without another
    // Authenticate.
    social->Init();
    engine.RunFrames(2);
    EXPECT_EQ(answers, (std::vector<bool>{false, true}));
    EXPECT_TRUE(social->IsAuthenticated());
    EXPECT_EQ(social->SocialId(), "");
    int signOuts = 0;
    YoxaEventSystem::Instance()->onSocialSignOut.Subscribe([&] { ++signOuts; });
    social->SignOut();
    engine.RunFrames(2);
    EXPECT_EQ(signOuts, 1);
    // Offline, a forced sign-in shows the notice and no answer comes.
    Native().SetOnline(false);
    social->Authenticate();
    engine.RunFrames(2);
    // Still the two answers from before; the offline request added none.
    EXPECT_EQ(answers.size(), 2u);
    EXPECT_TRUE(QxPCore::OnBackPressed());  // the back key closes the notice
}

TEST_F(PublishingStart, AbsentServicesStayNullAndSetupTwiceChangesNothing) {
    // Asked before Start() on purpose: the manager answers null and logs that set-up is unfinished
    // instead of failing.
    EXPECT_EQ(YOXAMgr::Instance().GetService("YoxaShareService"), nullptr);
    EXPECT_TRUE(console.Contains("yoxa setup was not finished yet"));
    Start();
    // Set-up asked for it once already; each further request asks again.
    EXPECT_EQ(console.Count("Could not initiate YoxaBannersService"), 1);
    EXPECT_EQ(YOXAMgr::Instance().GetService("YoxaBannersService"), nullptr);
    // Repeated deliberately. A null result is not remembered, so the one message from set-up plus
    // these two requests make three.
    EXPECT_EQ(YOXAMgr::Instance().GetService("YoxaBannersService"), nullptr);
    EXPECT_EQ(console.Count("Could not initiate YoxaBannersService"), 3);
    EXPECT_TRUE(YOXAMgr::Instance().Setup({}, {}));
    QxPCore::Setup();
    EXPECT_TRUE(console.Contains("QxPCore::Setup:: was called already in this lifecycle."));
    // A set-up that ran twice would attach a second delegate to the same object, and each message
    // could then be handled twice.
    EXPECT_EQ(QxPCore::PluginsObject().GetComponents<SocialDelegate>().size(), 1u);
    AppInfoService info;
    EXPECT_EQ(info.ApplicationId(), info.BundleIdentifier());
}

TEST_F(PublishingStart, PersonalDataIsNotLogged) {
    Start();
    engine.RunFrames(2);
    QxPPrivacySettings::SetAge(9);
    engine.RunFrames(2);
    // Proves that the age did reach the native side; otherwise the silent log below could simply
    // mean that no call was made.
    EXPECT_EQ(Native().Age(), 9);
    // Looks through the whole capture, start-up included, for the name of the call.
    for (const auto& entry : console.Entries())
        EXPECT_EQ(entry.text.find("setAge"), std::string::npos) << entry.text;
}

// Same bindings and start sequence with another platform string, so any difference in behaviour
// comes from the platform alone.
class DesktopStart : public PublishingStart {
protected:
    DesktopStart() : PublishingStart("LinuxPlayer") {}
};

TEST_F(DesktopStart, TheInitializerResolvesAtOnceAndNothingNativeIsCalled) {
    Start();
    EXPECT_EQ(journal.lines, std::vector<std::string>{"next"});
    engine.RunSeconds(1);
    // Checked after a second of frames, so a delayed native call would show up too.
    EXPECT_TRUE(Native().Calls().empty());
    EXPECT_TRUE(sessionStarts.empty());
    YOxaCrashTools crash;
    crash.AddBreadCrumb("scene");
    EXPECT_TRUE(Native().Calls().empty());
    // With no native side to ask, the back key is reported as not consumed and stays with the
    // game.
    EXPECT_FALSE(YOxaCoreServices().OnBackPressed());
}

}  // namespace
}  // namespace publishing

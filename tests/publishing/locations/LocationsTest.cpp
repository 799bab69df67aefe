// Locations against the stand-in native side: the location vocabulary, the SDK's location list
// and once-per-session rule, the manager's promises and signals, and the one-shot popup handle.
#include <gtest/gtest.h>

#include <optional>

#include "data/prefs/QxPlayerPrefs.h"
#include "engine/Time.h"
#include "engine/test/ConsoleCapture.h"
#include "engine/test/TestEngine.h"
#include "kernel/signals/KernelSignals.h"
#include "kernel/tasks/IRoutineRunner.h"
#include "kernel/tasks/RoutineFactory.h"
#include "meta/Registry.h"
#include "platform/ioc/Context.h"
#include "platform/native/NativeRuntime.h"
#include "platform/native/StandInNativeSide.h"
#include "publishing/locations/PopupHandle.h"
#include "publishing/locations/YOxaLocationManagerProvider.h"
#include "publishing/locations/YoxaLocationManagerService.h"
#include "publishing/yoxa/YOXAMgr.h"
#include "publishing/yoxa/YoxaEventSystem.h"

namespace publishing {
namespace {

using kernel::ApplicationLocation;
using kernel::LocationResult;
using native::AdSource;

eng::EngineOptions Options(const char* platform) {
    eng::EngineOptions options;
    options.contentPath = GLIMMER_CONTENT_DIR;
    options.platform = platform;
    return options;
}

// Lets code that asks for a routine runner start its routines on the shared RoutineFactory, which
// is an engine behaviour.
class HostRunner : public kernel::IRoutineRunner {
public:
    eng::RoutineHandle StartRoutine(eng::Routine routine) override {
        // The qualified name calls the StartRoutine of eng::Behaviour itself, whatever
        // RoutineFactory declares under that name.
        return kernel::RoutineFactory::Instance().eng::Behaviour::StartRoutine(std::move(routine));
    }
    // Stopping does nothing here, so a routine started through this runner goes on until it ends
    // by itself or its host stops it.
    void StopRoutine(const eng::RoutineHandle&) override {}
};

// One name stands for one object, so locations can be compared by pointer. Find only looks and
// gives null for an unknown name, while NameToEvent adds a missing one at the end of the list. A
// constant's name can differ from its text: AppLoaded is found as "sessionStart".
TEST(LocationNames, NamesAreInternedAndOnlyNameToEventRegistersANewOne) {
    EXPECT_EQ(ApplicationLocation::NameToEvent("sceneTransitions"),
              ApplicationLocation::SceneTransitions);
    EXPECT_EQ(ApplicationLocation::Find("sessionStart"), ApplicationLocation::AppLoaded);
    EXPECT_EQ(ApplicationLocation::Find("no such place"), nullptr);
    // The list is static and other tests may have added to it, so the growth is measured from here
    // and not against a fixed number.
    const auto before = ApplicationLocation::Events().size();
    const ApplicationLocation* made = ApplicationLocation::NameToEvent("a new place");
    EXPECT_EQ(ApplicationLocation::Find("a new place"), made);
    EXPECT_EQ(ApplicationLocation::Events().size(), before + 1);
    EXPECT_EQ(ApplicationLocation::Events().back(), made);
}

TEST(LocationList, ThePackedConfigurationNamesOneInterstitialLocationAndOtherPlatformsNone) {
    eng::test::ConsoleCapture console;
    {
        // The inner block ends the first engine and its service before the Linux engine is made,
        // so the two never exist together.
        eng::test::TestEngine engine(Options("Android"));
        YoxaLocationManagerService service(YOXAMgr::Instance());
        service.Setup();
        EXPECT_EQ(service.GetLocations(), "sceneTransitions,sessionStart,moreApps");
    }
    eng::test::TestEngine engine(Options("Linux"));
    YoxaLocationManagerService service(YOXAMgr::Instance());
    service.Setup();
    // Only the interstitial location drops out on another platform; the other two stay, in the
    // same order.
    EXPECT_EQ(service.GetLocations(), "sessionStart,moreApps");
}

class Locations : public ::testing::Test {
protected:
    Locations() : engine(Options("Android")) {
        // The context is made in the body, when the engine already exists, and as a later member
        // it is destroyed before the engine.
        context.emplace(meta::Registry::Global());
        auto& in = context->Injection();
        // The signals are singletons so that the manager and its listeners share the same objects.
        // These bindings must all be in place before the manager is resolved below.
        in.Bind<kernel::LocationLoadedSignal>().ToSingleton();
        in.Bind<kernel::LocationClosedSignal>().ToSingleton();
        in.Bind<kernel::LocationShownSignal>().ToSingleton();
        in.Bind<kernel::PauseGameMusicSignal>().ToSingleton();
        in.Bind<kernel::IRoutineRunner>().ToValue(std::make_shared<HostRunner>());
        in.Bind<ioc::InjectionBinder>().ToValue(&in);
        in.Bind<kernel::ILocationManager>().To<YOxaLocationManagerProvider>().ToSingleton();
        // Unlike the signals, this binding is not a singleton: a handle serves one opening, so
        // each request needs a fresh one.
        in.Bind<PopupHandle>();
        YOXAMgr::Instance().Setup({}, {});
        engine.RunFrames(2);
        manager = in.GetShared<kernel::ILocationManager>();
        // This listener stays for the whole test and gathers every close, so a test that shows
        // more than once has to clear the list itself.
        manager->locationClosedSignal()->AddListener(
            [this](const LocationResult& r) { closedSignals.push_back(r); });
    }
    // The time scale is global to the engine. Resetting it here also covers a test that left early
    // on a failed assertion, which would otherwise leave time frozen for the next one.
    ~Locations() override { eng::Time::SetTimeScale(1); }

    native::StandInNativeSide& Native() { return native::Runtime::Current().StandIn(); }
    // A cast to a reference throws if the manager holds another type of service, so a wrong setup
    // ends the test here and not with a null.
    YoxaLocationManagerService& Service() {
        return dynamic_cast<YoxaLocationManagerService&>(
            *YOXAMgr::Instance().GetLocationManagerService());
    }
    // Readiness reaches the service through the native source's loaded message.
    void Ready(AdSource source, bool ready = true) {
        // The stand-in reports a source's changes once the source was asked for.
        for (const char* name : {"sceneTransitions", "sessionStart", "moreApps"})
            (void)Service().LocationStatus(name);
        // The change only becomes a message; the two frames give it time to arrive before the
        // caller looks at readiness.
        Native().SetReady(source, ready);
        engine.RunFrames(2);
    }
    // Shows a location and gives what the promise had settled to by the time Then returned. No
    // frame is run, so an empty result means that the show did not settle at once.
    std::optional<LocationResult> Shown(const ApplicationLocation* location) {
        std::optional<LocationResult> shown;
        manager->Show(location).Then([&](const LocationResult& r) { shown = r; });
        return shown;
    }

    eng::test::ConsoleCapture console;
    eng::test::TestEngine engine;
    std::optional<ioc::Context> context;
    std::shared_ptr<kernel::ILocationManager> manager;
    std::vector<LocationResult> closedSignals;
};

TEST_F(Locations, AShowSettlesAtOnceAndTheCloseRaisesTheClosedSignalWithTheSourcesAttributes) {
    struct Case {
        const char* what;
        AdSource source;
        const ApplicationLocation* location;
        const char* nativeShow;
        bool sourceAssigned;
        bool playsMusic;
    };
    // The source decides the native method and the attributes of the result: an interstitial goes
    // through "show", has no source assigned and plays music, whereas the promotion stand goes
    // through "showStand" with both flags the other way round.
    const Case cases[] = {
        {"interstitial", AdSource::Interstitial, ApplicationLocation::SceneTransitions, "show",
         false, true},
        {"promotion stand", AdSource::Promotion, ApplicationLocation::MoreApps, "showStand", true,
         false},
    };
    for (const Case& c : cases) {
        // The fixture's listener also heard the previous case's close, which would make the count
        // below two.
        closedSignals.clear();
        Ready(c.source);
        EXPECT_TRUE(manager->IsReady(c.location)) << c.what;
        const int shows = Native().CallCount(c.nativeShow);
        const auto shown = Shown(c.location);
        ASSERT_TRUE(shown) << c.what;
        EXPECT_TRUE(shown->success) << c.what;
        EXPECT_EQ(shown->location, c.location) << c.what;
        EXPECT_EQ(shown->sourceAssigned, c.sourceAssigned) << c.what;
        EXPECT_EQ(shown->playsMusic, c.playsMusic) << c.what;
        EXPECT_EQ(Native().CallCount(c.nativeShow), shows + 1) << c.what;
        // The show has already succeeded, but its view counts as visible until the close comes in,
        // which takes the two frames below.
        EXPECT_TRUE(manager->IsViewVisible()) << c.what;
        engine.RunFrames(2);
        ASSERT_EQ(closedSignals.size(), 1u) << c.what;
        EXPECT_EQ(closedSignals[0].location, c.location) << c.what;
        EXPECT_EQ(closedSignals[0].sourceAssigned, c.sourceAssigned) << c.what;
        EXPECT_EQ(closedSignals[0].playsMusic, c.playsMusic) << c.what;
        EXPECT_FALSE(manager->IsViewVisible()) << c.what;
    }
}

TEST_F(Locations, ANotReadyLocationFailsAtOnceWithItsMessage) {
    // No source was made ready, so the promise settles as a failure inside the call and the native
    // side is never asked to show.
    const auto shown = Shown(ApplicationLocation::SceneTransitions);
    ASSERT_TRUE(shown);
    EXPECT_FALSE(shown->success);
    EXPECT_EQ(shown->message,
              "YOxaLocationManagerProvider.Show : location [sceneTransitions] not ready");
    EXPECT_EQ(Native().CallCount("show"), 0);
}

TEST_F(Locations, TheSessionStartAdShowsOncePerNativeSessionExactlyAboveTwoToTheTwentyFour) {
    // This is 16777217, the first whole number a 32-bit float cannot hold; it would be rounded to
    // 16777216. The test therefore fails if the session number passes through a float on its way.
    const int64_t session = (int64_t{1} << 24) + 1;
    Native().SetSessionNumber(session);
    Ready(AdSource::CrossPromotion);
    ASSERT_TRUE(manager->IsReady(ApplicationLocation::AppLoaded));
    ASSERT_TRUE(Shown(ApplicationLocation::AppLoaded)->success);
    EXPECT_EQ(data::QxPlayerPrefs::GetValue("yoxaQxpSessionNum", ""), "16777217");
    // The frames let the first show close, so the refusal below comes from the session rule and
    // not from a view that is still open.
    engine.RunFrames(2);

    // A restart within the same native session reads the stored number back exactly.
    Service().Setup();
    EXPECT_EQ(Service().lastSessionNumber, session);
    const auto again = Shown(ApplicationLocation::AppLoaded);
    ASSERT_TRUE(again);
    EXPECT_FALSE(again->success);
    // The second attempt was refused before the native call, so the count stays at the one from
    // the first show.
    EXPECT_EQ(Native().CallCount("show"), 1);

    // One more: a float would have stored 16777216 and let this one through as a new session.
    Native().SetSessionNumber(session + 1);
    EXPECT_TRUE(Shown(ApplicationLocation::AppLoaded)->success);
    EXPECT_EQ(data::QxPlayerPrefs::GetValue("yoxaQxpSessionNum", ""), "16777218");
}

TEST_F(Locations, TheCrossPromotionReadyInAShownSessionIsReportedAsFailedToLoad) {
    Native().SetSessionNumber(7);
    // The stored number must be written before Setup, which reads it; being equal to the native
    // number 7, it marks this session as one that has had its ad.
    data::QxPlayerPrefs::SetValue("yoxaQxpSessionNum", "7");
    Service().Setup();
    std::vector<std::string> failed;
    // The subscription has to stand before Ready, because the failure is reported while the loaded
    // message is handled.
    YoxaEventSystem::Instance()->onLocationFailedEvent.Subscribe(
        [&](const std::string& name, const std::string& error) {
            failed.push_back(name + ":" + error);
        });
    Ready(AdSource::CrossPromotion);
    EXPECT_EQ(failed, std::vector<std::string>{
                          "sessionStart:QxP Cross Promotion loaded but block because its the same "
                          "session."});
    // Zero is the service's answer for a show that did not take place.
    EXPECT_EQ(Service().Show("sessionStart"), 0);
}

TEST_F(Locations, NamesTravelAsJsonAndEventsOfUnknownLocationsAreDroppedUnregistered) {
    Ready(AdSource::Interstitial);
    // The quotes in the name would break a JSON text if they went in unescaped. The result must
    // still lead to the same interned location, which the pointer comparison checks.
    const ApplicationLocation* quoted = ApplicationLocation::NameToEvent("say \"hi\"");
    const auto shown = Shown(quoted);
    ASSERT_TRUE(shown);
    EXPECT_TRUE(shown->success);
    EXPECT_EQ(shown->location, quoted);

    std::vector<LocationResult> loaded;
    // The listener is added after the interstitial has loaded, so the list can hold only what the
    // message delivered below brings.
    manager->locationLoadedSignal()->AddListener(
        [&](const LocationResult& r) { loaded.push_back(r); });
    YoxaEventSystem::Instance()->Deliver("OnLocationLoaded",
                                         R"({"location":"nowhere at all","attributes":2})");
    EXPECT_TRUE(loaded.empty());
    // The name in an incoming event must be looked up and not registered, or each unknown name
    // from outside would lengthen the shared list of locations.
    EXPECT_EQ(ApplicationLocation::Find("nowhere at all"), nullptr);
    EXPECT_EQ(console.Count("unknown location dropped: nowhere at all"), 1);
}

TEST_F(Locations, AHandleWaitsInRealTimeForItsLocationToLoadOrFailsAtTheTimeOut) {
    // At scale 0 the scaled game time stands still, so a wait that counted in it would never reach
    // its time-out.
    eng::Time::SetTimeScale(0);
    struct Outcome {
        std::vector<LocationResult> results, closes;
    };
    // Opens a handle with a time-out of 10 seconds. The Closed listener is added before Open so
    // that no close can be missed, and both callbacks write to the given outcome.
    auto open = [&](Outcome& outcome) {
        auto handle = manager->Get(ApplicationLocation::SceneTransitions);
        EXPECT_EQ(handle->Name(), "YOXAPopup");
        handle->Closed()->AddListener(
            [&outcome](const LocationResult& r) { outcome.closes.push_back(r); });
        handle->Open([&outcome](const LocationResult& r) { outcome.results.push_back(r); }, 10);
        return handle;
    };

    // Each outcome is declared before its handle, since the handle's callbacks refer to it and it
    // must outlive them.
    Outcome never;
    auto waiting = open(never);
    engine.RunSeconds(9.5f);
    EXPECT_TRUE(never.results.empty());
    // This brings the wait from 9.5 to 10.5 seconds, past the limit of 10. A time-out gives one
    // failed result and also one close, so a listener to Closed hears the end in either case.
    engine.RunSeconds(1);
    ASSERT_EQ(never.results.size(), 1u);
    EXPECT_FALSE(never.results[0].success);
    ASSERT_EQ(never.closes.size(), 1u);

    Outcome later;
    auto loading = open(later);
    engine.RunSeconds(3);
    // A loaded report of another location does not end the wait.
    YoxaEventSystem::Instance()->Deliver("OnLocationLoaded",
                                         R"({"location":"moreApps","attributes":1})");
    engine.RunFrames(2);
    EXPECT_TRUE(later.results.empty());
    // Now the handle's own location becomes ready, 3 seconds and a few frames into its wait, and
    // the handle shows it without being asked again.
    Ready(AdSource::Interstitial);
    ASSERT_EQ(later.results.size(), 1u);
    EXPECT_TRUE(later.results[0].success);
    // A single native show in the whole test means that the handle that timed out never showed
    // anything, even after its location had loaded.
    EXPECT_EQ(Native().CallCount("show"), 1);
    engine.RunFrames(3);
    ASSERT_EQ(later.closes.size(), 1u);
    EXPECT_TRUE(later.closes[0].playsMusic);
    EXPECT_EQ(never.closes.size(), 1u);  // the first handle heard nothing more
}

}  // namespace
}  // namespace publishing

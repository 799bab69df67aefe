/*
 * Drives an engine through TestEngine and checks app callbacks, messages by name, the clocks,
 * random ranges and the console filter. Listener turns what reaches it into strings in one list,
 * so a single comparison pins both which callbacks ran and their order. Touches and the back key
 * are recorded in Tick, so they show up only once frames are run. Time, Random, Prefs and Console
 * are reached through static calls, so a test sets up the state it relies on before it checks
 * anything.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "engine/App.h"
#include "engine/Behaviour.h"
#include "engine/Input.h"
#include "engine/Prefs.h"
#include "engine/Random.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/test/ConsoleCapture.h"
#include "engine/test/TestEngine.h"
#include "meta/Registry.h"
#include "meta/TypeBuilder.h"

namespace {

class Listener : public eng::Behaviour {
public:
    void OnAppPaused(bool paused) override { events.push_back(paused ? "paused" : "resumed"); }
    void OnAppFocus(bool focused) override { events.push_back(focused ? "focus" : "blur"); }
    void OnAppQuit() override {
        events.push_back("quit");
        // Writing a preference this late lets the quit test tell when saving happens: a save made
        // before this callback would miss the value.
        eng::Prefs::SetInt("quitSeen", 1);
    }
    void Tick() override {
        if (eng::Input::BackKeyDown()) events.push_back("back");
        // Adds one entry per finger in every tick, so a finger held for three frames is recorded
        // three times.
        for (const auto& t : eng::Input::Touches())
            events.push_back("touch" + std::to_string(t.fingerId));
    }
    void OnNativeMessage(std::string text) { events.push_back("message:" + text); }
    void Fail() { throw std::runtime_error("message failed"); }
    std::vector<std::string> events;
};

TEST(App, PauseFocusInputAndQuit) {
    eng::test::TestEngine engine;
    auto* listener = eng::SceneObject::Create("l")->AddComponent<Listener>();
    engine.RunFrames(1);
    engine.GetEngine().SetPaused(true);
    engine.GetEngine().SetPaused(false);
    engine.GetEngine().SetFocus(false);
    engine.PressBack();
    engine.Touch(0, eng::TouchPhase::Began, {1, 2});
    eng::Input::SetMultiTouchEnabled(false);
    engine.Touch(1, eng::TouchPhase::Began, {3, 4});  // dropped: multitouch is off
    engine.RunFrames(2);  // back is seen in one frame only, a held finger in every frame
    // Quit only asks for the end. Run(10) still ticks one frame, which adds the third touch0, then
    // sends quit and returns 1 instead of 10.
    eng::App::Quit();
    EXPECT_EQ(engine.GetEngine().Run(10), 1);
    EXPECT_FALSE(engine.GetEngine().IsRunning());
    EXPECT_EQ(listener->events, (std::vector<std::string>{"paused", "resumed", "blur", "back",
                                                          "touch0", "touch0", "touch0", "quit"}));
    const auto data = engine.Shutdown();
    // The second engine starts from the data the first handed back, so the preference has to
    // survive a full shutdown and start.
    eng::test::TestEngine again({}, data);
    EXPECT_EQ(eng::Prefs::GetInt("quitSeen"), 1);  // preferences were saved after OnAppQuit
}

TEST(App, SendMessageCallsRegisteredMethodsByName) {
    // C++ cannot look up a method by its name at run time, so SendMessage depends on the strings
    // registered here.
    meta::Registry::Global()
        .Type<Listener>("test::Listener")
        .Method("OnNativeMessage", &Listener::OnNativeMessage)
        .Method("Fail", &Listener::Fail);
    eng::test::TestEngine engine;
    eng::SceneObject* o = eng::SceneObject::Create("bridge");
    auto* listener = o->AddComponent<Listener>();
    EXPECT_TRUE(o->SendMessage("OnNativeMessage", std::string("{\"ok\":true}")));
    EXPECT_FALSE(o->SendMessage("NoSuchMethod"));
    eng::test::ConsoleCapture console;
    // The exception must not leave SendMessage. Its what() text arrives as an Exception entry in
    // the console and the test carries on.
    o->SendMessage("Fail");
    EXPECT_EQ(console.Texts(eng::LogKind::Exception), std::vector<std::string>{"message failed"});
    EXPECT_EQ(listener->events, std::vector<std::string>{"message:{\"ok\":true}"});
}

}  // namespace

namespace {

TEST(Clocks, VirtualTimeIsDeterministicAndRandomRangesHoldTheirBounds) {
    eng::test::TestEngine engine;
    const auto epoch = eng::WallClock::Now();
    engine.RunSeconds(2);
    EXPECT_NEAR(eng::Time::RealTimeSinceStartup(), 2.0f, 1e-4f);
    EXPECT_NEAR(std::chrono::duration<double>(eng::WallClock::Now() - epoch).count(), 2.0, 1e-3);
    eng::Time::SetTimeScale(0);
    // Three frames at time scale 0 add 0.1 s of unscaled time, a thirtieth of a second each, while
    // game time stays at 2.0.
    engine.RunFrames(3);
    EXPECT_NEAR(eng::Time::GameTime(), 2.0f, 1e-4f);
    EXPECT_NEAR(eng::Time::UnscaledTime(), 2.1f, 1e-4f);
    EXPECT_EQ(eng::Time::FrameTime(), 0.0f);

    bool sawLow = false, sawHigh = false;
    for (int i = 0; i < 2000; ++i) {
        // The whole-number range leaves out its upper bound, so 0 to 3 gives 0, 1 or 2; the float
        // range may return its upper bound.
        const int n = eng::Random::Range(0, 3);
        ASSERT_GE(n, 0);
        ASSERT_LT(n, 3);
        const float f = eng::Random::Range(0.0f, 1.0f);
        ASSERT_GE(f, 0.0f);
        ASSERT_LE(f, 1.0f);
        sawLow |= n == 0;
        sawHigh |= n == 2;
    }
    EXPECT_TRUE(sawLow && sawHigh);
    // A range with equal bounds holds no whole number, and the lower bound comes back.
    EXPECT_EQ(eng::Random::Range(5, 5), 5);
    eng::Random::Seed(7);
    const int first = eng::Random::Range(0, 1000);
    eng::Random::Seed(7);
    EXPECT_EQ(eng::Random::Range(0, 1000), first);
}

TEST(Clocks, OnlyTheRealClockTakesTheMachinesZone) {
    const char* before = std::getenv("TZ");
    // Copied because setenv may invalidate the text that getenv pointed to.
    const std::string saved = before ? before : "";
    // POSIX counts offsets west of UTC as positive, hence -5 for a zone that is ahead.
    setenv("TZ", "<+05>-5", 1);  // five hours ahead of UTC, without daylight saving
    tzset();
    for (const bool realtime : {false, true}) {
        eng::EngineOptions options;
        options.realtime = realtime;
        eng::test::TestEngine engine(options);
        // EXPECT rather than ASSERT, so that a mismatch does not skip restoring TZ below.
        EXPECT_EQ(eng::WallClock::LocalOffset(eng::WallClock::Now()),
                  realtime ? std::chrono::hours(5) : std::chrono::hours(0))
            << "realtime " << realtime;
    }
    if (before) {
        setenv("TZ", saved.c_str(), 1);
    } else {
        unsetenv("TZ");
    }
    tzset();
}

}  // namespace

namespace {

TEST(Console, FilterDropsKindsUnlessTheProgramKeepsThem) {
    eng::test::ConsoleCapture console;
    eng::Console::SetKeptKinds(0);
    eng::Console::SetFilter(eng::Console::kWarningsAndErrors);
    eng::Console::Log("dropped");
    eng::Console::LogWarning("shown");
    eng::Console::SetKeptKinds(eng::Console::kAllKinds);
    eng::Console::SetFilter(eng::Console::kWarningsAndErrors);
    eng::Console::Log("kept");
    // The kept kinds are static state, so they are cleared again before other tests set their
    // filters.
    eng::Console::SetKeptKinds(0);
    EXPECT_EQ(console.Entries().size(), 2u);
    EXPECT_FALSE(console.Contains("dropped"));
    EXPECT_TRUE(console.Contains("kept"));
}

TEST(Console, ALazyTextIsMadeOnlyWhenItsKindPasses) {
    eng::test::ConsoleCapture console;
    eng::Console::SetKeptKinds(0);
    eng::Console::SetFilter(eng::Console::kWarningsAndErrors);
    int made = 0;
    eng::Console::Log([&] { return "dropped " + std::to_string(++made); });
    eng::Console::LogWarning([&] { return "shown " + std::to_string(++made); });
    // The first lambda never ran, so the warning's lambda is the one that raised the counter from
    // 0 to 1, giving "shown 1".
    EXPECT_EQ(made, 1);
    EXPECT_FALSE(console.Contains("dropped"));
    EXPECT_TRUE(console.Contains("shown 1"));
}

}  // namespace

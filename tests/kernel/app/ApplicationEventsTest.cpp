/*
 * Sends pause, focus, level and quit events to a GameApplication and checks what subscribers hear
 * and which lines are logged. The clock is virtual and moves by the exact amounts given to
 * PassRealTime, so the length of a pause is simply the time at the resume minus the time at the
 * pause. Most listeners subscribe through ApplicationEvents(), and one uses the kernel's own
 * signal to compare the order.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "kernel/KernelFixture.h"
#include "kernel/app/GameApplication.h"

namespace kernel::test {
namespace {

// KernelFixture's constructor has run by the time the kernel is created, so the engine and the log
// capture are already there.
class ApplicationEventsTest : public KernelFixture {
protected:
    ApplicationEventsTest() {
        kernel = eng::SceneObject::Create("kernel")->AddComponent<GameApplication>();
        foundation::CoreLogger::SetEnabled(
            true);  // the kernel applied the default settings' switch
    }
    GameApplication* kernel = nullptr;
};

TEST_F(ApplicationEventsTest, PauseArithmeticAndLines) {
    std::vector<float> resumed;
    kernel->ApplicationEvents().Resumed().Subscribe(
        [&](float seconds) { resumed.push_back(seconds); });
    // Starts the pause away from zero, so that the logged times and the duration differ: 130.5 -
    // 100 = 30.5.
    engine.GetEngine().PassRealTime(100);
    engine.GetEngine().SetPaused(true);
    engine.GetEngine().PassRealTime(30.5);
    engine.GetEngine().SetPaused(false);
    ASSERT_EQ(resumed.size(), 1u);
    EXPECT_NEAR(resumed[0], 30.5f, 1e-3f);
    EXPECT_TRUE(log.Contains("Game Paused at time 100"));
    EXPECT_TRUE(log.Contains("Game Resumed at time 130.5, after 30.5 seconds"));
    // A resume without an open pause lasted no time.
    engine.GetEngine().SetPaused(false);
    // The event is still raised, with a length of zero.
    EXPECT_EQ(resumed.back(), 0.0f);
    // Two pauses in a row: the second one counts.
    engine.GetEngine().SetPaused(true);
    engine.GetEngine().PassRealTime(5);
    engine.GetEngine().SetPaused(true);
    engine.GetEngine().PassRealTime(2);
    engine.GetEngine().SetPaused(false);
    // Seven seconds have passed since the first pause, but the second one moved the starting
    // point, so only the last two count.
    EXPECT_NEAR(resumed.back(), 2.0f, 1e-3f);
}

TEST_F(ApplicationEventsTest, InterfaceSubscribersHearEventsFirst) {
    std::vector<std::string> order;
    // The kernel's own signal is subscribed to first, so the order found below cannot come from
    // the order of subscribing.
    kernel->GainedFocus.Subscribe([&] { order.push_back("kernel"); });
    kernel->ApplicationEvents().GainedFocus().Subscribe([&] { order.push_back("interface"); });
    std::vector<int> levels;
    kernel->ApplicationEvents().LevelLoaded().Subscribe(
        [&](int index) { levels.push_back(index); });
    engine.GetEngine().SetFocus(true);
    // Called directly with an index; no scene has to be loaded for it.
    kernel->OnLevelLoaded(2);
    EXPECT_EQ(order, (std::vector<std::string>{"interface", "kernel"}));
    EXPECT_EQ(levels, std::vector<int>{2});
    EXPECT_TRUE(log.Contains("Game gained focus at time: "));
    bool quit = false;
    kernel->ApplicationEvents().Quit().Subscribe([&] { quit = true; });
    engine.GetEngine().QuitNow();
    EXPECT_TRUE(quit);
    EXPECT_TRUE(log.Contains("application quit!"));
}

}  // namespace
}  // namespace kernel::test

// The kit's waits: what each waits for, and that a stopped wait never runs its action.
#include <gtest/gtest.h>

#include "engine/Behaviour.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/test/TestEngine.h"
#include "kit/base/QuibWait.h"

namespace kit {
namespace {

// Adds nothing of its own; it is there because routines are started and stopped through a
// behaviour.
class Host : public eng::Behaviour {};

class Wait : public ::testing::Test {
protected:
    // The members are set up before this body runs, so the engine exists by the time the scene
    // object is created.
    Wait() { host = eng::SceneObject::Create("Host")->AddComponent<Host>(); }
    eng::test::TestEngine engine;
    Host* host = nullptr;
    int runs = 0;
    // The action captures the fixture, so it must not be called after the test has ended.
    QuibWait::Action Count() {
        return [this] { ++runs; };
    }
};

TEST_F(Wait, EachWaitRunsItsActionWhenItsConditionIsMet) {
    struct Case {
        const char* what;
        std::function<eng::Routine(QuibWait::Action)> make;
        float timeScale;
        // With 0 the action must have run by the time StartRoutine() returns, before any frame.
        // With 27 and a window of 6 it must run in one of the frames 28 to 33, which leaves room
        // for rounding in the frame times.
        int framesBefore;  // frames without the action (-1: never)
        int window = 1;    // then within so many frames, the action
    };
    const Case cases[] = {
        {"frame 0: at once", [](auto a) { return QuibWait::WaitForFrame(0, a); }, 1, 0},
        {"frame 2: the second end of frame", [](auto a) { return QuibWait::WaitForFrame(2, a); }, 1,
         1},
        {"real time ignores the time scale", [](auto a) { return QuibWait::WaitForRealTime(1, a); },
         0, 27, 6},
        {"game time stops with the time scale", [](auto a) { return QuibWait::WaitForTime(1, a); },
         0, -1},
        {"a predicate that never turns false",
         [](auto a) { return QuibWait::WaitForFunc([] { return true; }, a); }, 1, -1},
        {"a predicate false at the start",
         [](auto a) { return QuibWait::WaitForFunc([] { return false; }, a); }, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        runs = 0;
        // Set before the routine starts, so the wait runs under this scale from its beginning.
        eng::Time::SetTimeScale(c.timeScale);
        host->StartRoutine(c.make(Count()));
        if (c.framesBefore == 0) {
            EXPECT_EQ(runs, 1);
            continue;
        }
        const int frames = c.framesBefore < 0 ? 60 : c.framesBefore;
        engine.RunFrames(frames);
        EXPECT_EQ(runs, 0);
        if (c.framesBefore < 0) {
            // A wait that has not ended would live on into the next case. The one for game time
            // would move again as soon as the scale is back at 1, and its late action would spoil
            // the next count.
            host->StopAllRoutines();
            continue;
        }
        engine.RunFrames(c.window);
        EXPECT_EQ(runs, 1);
    }
    eng::Time::SetTimeScale(1);
}

// Stopped after 5 frames, while the half second is still running; the full second that follows
// would be enough for the action if the stop had failed.
TEST_F(Wait, AStoppedWaitNeverRunsItsAction) {
    const eng::RoutineHandle handle = host->StartRoutine(QuibWait::WaitForTime(0.5f, Count()));
    engine.RunFrames(5);
    host->StopRoutine(handle);
    engine.RunSeconds(1);
    EXPECT_EQ(runs, 0);
}

// The inner routine gives up two frames, so after one frame it is still pending, and after three
// in all it has ended and the action has run once.
TEST_F(Wait, AYieldWaitRunsItsActionAfterTheOtherRoutine) {
    auto twoFrames = []() -> eng::Routine {
        co_yield eng::NextFrame{};
        co_yield eng::NextFrame{};
    };
    host->StartRoutine(QuibWait::WaitForYield(twoFrames(), Count()));
    engine.RunFrames(1);
    EXPECT_EQ(runs, 0);
    engine.RunFrames(2);
    EXPECT_EQ(runs, 1);
}

}  // namespace
}  // namespace kit

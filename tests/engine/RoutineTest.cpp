/*
 * Checks when a routine resumes and what ends it: small coroutines write down the frame count or a
 * step counter, and the test compares it. The tests build an engine, add an empty behaviour as
 * host, start routines on it and advance time by running frames. A started routine takes its first
 * step inside the start call, at frame 0, so step counters are one ahead of the frames run. The
 * last test steps routines by hand, without a host.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/test/ConsoleCapture.h"
#include "engine/test/TestEngine.h"

namespace {

class Host : public eng::Behaviour {};

// Runs one wait and records the frame at which it was over.
eng::Routine WaitOnce(eng::WaitValue wait, int* resumedAt) {
    co_yield std::move(wait);
    *resumedAt = eng::Time::FrameCount();
}

class DoneOperation : public eng::AsyncOperation {
public:
    void Finish() { Complete(); }
};

// The wait is held as a factory, so its value is made after the case's engine exists and its time
// scale is set.
struct WaitCase {
    const char* name;
    float timeScale;
    std::function<eng::WaitValue()> wait;
    int expectedFrame;  // -1: never within the run
};

// A step of 1/30 s; the routine starts before frame 1.
TEST(RoutineWaits, ResumeWhenTheirWaitIsOver) {
    // Half a second at 1/30 s a step is 15 frames. At scale 0.5 a frame adds 1/60 s of game time,
    // so the same wait takes 30; at scale 0 game time stands still, while real seconds still end
    // at 15.
    const std::vector<WaitCase> cases = {
        {"next frame", 1, [] { return eng::NextFrame{}; }, 1},
        {"game seconds at scale 1", 1, [] { return eng::Seconds{0.5f}; }, 15},
        {"game seconds at scale 0.5", 0.5f, [] { return eng::Seconds{0.5f}; }, 30},
        {"game seconds at scale 0", 0, [] { return eng::Seconds{0.5f}; }, -1},
        {"real seconds at scale 0", 0, [] { return eng::RealSeconds{0.5f}; }, 15},
        {"end of frame", 1, [] { return eng::EndOfFrame{}; }, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        eng::test::TestEngine engine;
        eng::Time::SetTimeScale(c.timeScale);
        auto* host = eng::SceneObject::Create("host")->AddComponent<Host>();
        int resumedAt = -1;
        host->StartRoutine(WaitOnce(c.wait(), &resumedAt));
        engine.RunFrames(60);
        EXPECT_EQ(resumedAt, c.expectedFrame);
    }
}

// The name is taken by value because the coroutine outlives the call that made it; the log is a
// bare pointer and must outlive the routine.
eng::Routine Steps(std::vector<std::string>* log, std::string name, int steps) {
    for (int i = 0; i < steps; ++i) {
        log->push_back(name + std::to_string(i) + "@" + std::to_string(eng::Time::FrameCount()));
        co_yield eng::NextFrame{};
    }
    log->push_back(name + "end@" + std::to_string(eng::Time::FrameCount()));
}

eng::Routine Outer(std::vector<std::string>* log) {
    log->push_back("outer@" + std::to_string(eng::Time::FrameCount()));
    co_yield Steps(log, "inner", 2);
    log->push_back("outer-after@" + std::to_string(eng::Time::FrameCount()));
}

TEST(RoutineWaits, NestedRoutineRunsToItsEndFirst) {
    eng::test::TestEngine engine;
    auto* host = eng::SceneObject::Create("host")->AddComponent<Host>();
    std::vector<std::string> log;
    host->StartRoutine(Outer(&log));
    EXPECT_EQ(log,
              (std::vector<std::string>{"outer@0", "inner0@0"}));  // first step inside the call
    engine.RunFrames(3);
    EXPECT_EQ(log, (std::vector<std::string>{"outer@0", "inner0@0", "inner1@1", "innerend@2",
                                             "outer-after@2"}));
}

eng::Routine WaitHandle(eng::RoutineHandle other, int* resumedAt) {
    co_yield other;
    *resumedAt = eng::Time::FrameCount();
}

eng::Routine WaitOperation(std::shared_ptr<DoneOperation> op, int* resumedAt) {
    co_yield eng::AsyncOperationPtr(op);
    *resumedAt = eng::Time::FrameCount();
}

TEST(RoutineWaits, HandleAndAsyncOperation) {
    eng::test::TestEngine engine;
    auto* host = eng::SceneObject::Create("host")->AddComponent<Host>();
    std::vector<std::string> log;
    eng::RoutineHandle steps = host->StartRoutine(Steps(&log, "s", 3));
    int afterHandle = -1;
    // Started after the routine it waits for, which steps at frames 0, 1 and 2 and ends at 3, so
    // the waiter can see that end within the same pass.
    host->StartRoutine(WaitHandle(steps, &afterHandle));
    auto op = std::make_shared<DoneOperation>();
    int afterOp = -1;
    host->StartRoutine(WaitOperation(op, &afterOp));
    engine.RunFrames(5);
    EXPECT_TRUE(steps.IsDone());
    EXPECT_EQ(afterHandle, 3);  // the waited routine ended earlier in the same pass
    EXPECT_EQ(afterOp, -1);
    op->Finish();
    engine.RunFrames(1);
    // Finishing between frames does not resume the waiter on the spot, which would give 5; it goes
    // on in the next frame, 5 + 1.
    EXPECT_EQ(afterOp, 6);
}

eng::Routine Forever(int* steps) {
    for (;;) {
        ++*steps;
        co_yield eng::NextFrame{};
    }
}

TEST(Routines, StopByHandleDestructionAndDeactivation) {
    eng::test::TestEngine engine;
    auto* a = eng::SceneObject::Create("a")->AddComponent<Host>();
    auto* b = eng::SceneObject::Create("b")->AddComponent<Host>();
    auto* c = eng::SceneObject::Create("c")->AddComponent<Host>();
    int sa = 0, sb = 0, sc = 0;
    eng::RoutineHandle ha = a->StartRoutine(Forever(&sa));
    b->StartRoutine(Forever(&sb));
    c->StartRoutine(Forever(&sc));
    engine.RunFrames(2);
    a->StopRoutine(ha);
    eng::SceneObject::Destroy(b->Owner());
    c->Owner()->SetActive(false);
    engine.RunFrames(3);
    EXPECT_TRUE(ha.IsDone());
    // One step at the start and one in each of 2 frames make 3. Stopping and deactivating add
    // none, while the destroyed host's routine gets one more.
    EXPECT_EQ(sa, 3);
    EXPECT_EQ(sb, 4);  // still stepped in the frame it was destroyed
    EXPECT_EQ(sc, 3);
    EXPECT_EQ(engine.GetWorld().Routines().Count(), 0u);
    // nothing starts on an inactive behaviour
    eng::test::ConsoleCapture console;
    EXPECT_TRUE(c->StartRoutine(Forever(&sc)).IsDone());
    EXPECT_EQ(console.Count(eng::LogKind::Error), 1);
}

eng::Routine ThrowAtSecondStep(int* steps) {
    ++*steps;
    co_yield eng::NextFrame{};
    throw std::runtime_error("step two failed");
}

TEST(Routines, AnExceptionEndsOnlyThatRoutine) {
    eng::test::ConsoleCapture console;
    eng::test::TestEngine engine;
    auto* host = eng::SceneObject::Create("host")->AddComponent<Host>();
    int failing = 0, healthy = 0;
    eng::RoutineHandle bad = host->StartRoutine(ThrowAtSecondStep(&failing));
    host->StartRoutine(Forever(&healthy));
    engine.RunFrames(3);
    EXPECT_TRUE(bad.IsDone());
    // The escaped exception becomes a console entry with its what() text, and the other routine
    // keeps its step per frame: 1 + 3 = 4.
    EXPECT_EQ(console.Texts(eng::LogKind::Exception), std::vector<std::string>{"step two failed"});
    EXPECT_EQ(healthy, 4);
}

TEST(Routines, EnumeratorFormStepsBackToBack) {
    std::vector<std::string> log;
    eng::test::TestEngine engine;
    eng::Routine r = Steps(&log, "s", 2);
    int steps = 0;
    while (r.MoveNext()) {
        EXPECT_TRUE(std::holds_alternative<eng::NextFrame>(r.Current()));
        ++steps;
    }
    EXPECT_EQ(steps, 2);
    EXPECT_TRUE(r.Done());
    // The third MoveNext runs the code after the loop and returns false, so two waits are counted.
    // The entry is the name "s" plus "end"; no frame ran, so the count is 0.
    EXPECT_EQ(log.back(), "send@0");
    eng::Routine bad = ThrowAtSecondStep(&steps);
    EXPECT_TRUE(bad.MoveNext());
    // Stepped by hand, the routine lets its exception through to the caller and counts as done
    // afterwards.
    EXPECT_THROW(bad.MoveNext(), std::runtime_error);
    EXPECT_TRUE(bad.Done());
}

}  // namespace

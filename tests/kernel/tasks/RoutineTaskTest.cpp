/*
 * Drives tasks through starting, deadlines, cancelling, failing and pausing, and checks which
 * TaskEnding their handlers get and in which frame. Start takes the work's first step itself, so a
 * task can end before Start returns; later steps come from RunFrames, one frame being 1/30 s. In a
 * running task the work is stepped first, and the cancel request and the deadline are looked at
 * afterwards, which is why work that ends in that step counts as Done. Handle takes another path:
 * it runs the work without frames and without calling the handlers.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "TaskFixture.h"
#include "foundation/log/LoggerModules.h"
#include "kernel/tasks/EnumerableAction.h"
#include "kernel/tasks/RoutineTask.h"

namespace {

using foundation::CoreLogger;
using kernel::EnumerableAction;
using kernel::ExceptionHandling;
using kernel::RoutineTask;
using kernel::TaskEnding;
using kernel::TaskState;
using tasktest::Endings;
using tasktest::FramesMaker;

class RoutineTaskTest : public tasktest::TaskTest {
protected:
    // The 4 is the expected number of steps, on which Progress is based: one step of work reads
    // 0.25.
    std::shared_ptr<RoutineTask<>> Make(kernel::RoutineMaker work, std::string name = "work") {
        return std::make_shared<RoutineTask<>>(
            factory, EnumerableAction::Create(std::move(work), 4, std::move(name)));
    }
    Endings endings;
};

TEST_F(RoutineTaskTest, WorkThatEndsInItsFirstStepEndsInsideStart) {
    auto task = Make(FramesMaker(0));
    EXPECT_EQ(task->Name(), "work");
    EXPECT_EQ(task->ToString(), "[Task: Routine=work, State=Ready]");
    task->Start(endings.Handler(), kernel::kNoTimeout);
    EXPECT_EQ(endings.seen, (std::vector<TaskEnding>{TaskEnding::Done}));
    EXPECT_EQ(task->State(), TaskState::Done);
    EXPECT_FLOAT_EQ(task->Progress(), 0.25f) << "one iteration of four";
    engine.RunFrames(3);
    EXPECT_EQ(endings.seen.size(), 1u);
}

TEST_F(RoutineTaskTest, EndsOneFrameAfterTheWorksLastWaitAndReportsWorkTime) {
    // Three frames pass first so that the start time is not zero: the start falls at 3/30 s, steps
    // 2 and 3 come in frames 4 and 5, and the third step ends the work.
    engine.RunFrames(3);
    auto steps = std::make_shared<int>(0);
    auto task = Make(FramesMaker(2, steps));
    task->Start(endings.Handler(), kernel::kNoTimeout);
    EXPECT_EQ(*steps, 1);
    engine.RunFrames(2);
    EXPECT_EQ(endings.frames, (std::vector<int>{5}));
    EXPECT_FLOAT_EQ(task->StartTime(), 3.0f / 30);
    EXPECT_FLOAT_EQ(task->WorkTime(), eng::Time::GameTime() - task->StartTime());
    EXPECT_GT(task->Progress(), 0.5f);
}

TEST_F(RoutineTaskTest, DeadlineCountsGameTimeFromStart) {
    struct Case {
        const char* name;
        float timeout;
        float timeScale;
        bool timesOut;
    };
    // A timeout of 0 or less sets no deadline. At scale 0 game time stands still, so 2 s never
    // pass however many frames run; at scale 1 the 90 frames below are 3 s.
    for (const Case& c : {Case{"2 s at scale 1", 2, 1, true}, Case{"2 s at scale 0", 2, 0, false},
                          Case{"-1 is none", -1, 1, false}, Case{"0 is none", 0, 1, false}}) {
        SCOPED_TRACE(c.name);
        eng::Time::SetTimeScale(c.timeScale);
        auto steps = std::make_shared<int>(0);
        auto task = Make(FramesMaker(-1, steps));
        Endings seen;
        float timeAtEnd = -1;
        int stepsAtEnd = 0;
        const int startFrame = eng::Time::FrameCount();
        task->Start(seen.Handler(), c.timeout);
        // Subscribing after Start is early enough here, since endless work cannot have ended in
        // its first step.
        task->SubscribeDone([&](TaskEnding) {
            timeAtEnd = eng::Time::GameTime();
            stepsAtEnd = *steps;
        });
        engine.RunFrames(90);
        if (c.timesOut) {
            ASSERT_EQ(seen.seen, (std::vector<TaskEnding>{TaskEnding::Timeout}));
            // The deadline has to be passed, not just reached, and must be noticed in the first
            // frame after that: one frame earlier the time was not yet beyond it. The 0.0001
            // allows for float rounding.
            EXPECT_GT(timeAtEnd, task->StartTime() + 2);
            EXPECT_LE(timeAtEnd - eng::Time::FrameTime(), task->StartTime() + 2.0001f);
            EXPECT_EQ(stepsAtEnd, seen.frames[0] - startFrame + 1)
                << "the work was stepped in the frame that timed out";
        } else {
            EXPECT_TRUE(seen.seen.empty());
            EXPECT_EQ(task->State(), TaskState::Started);
        }
        // The handlers refer to locals of this round of the loop, so endless work has to end
        // before they go out of scope. The frame after Cancel lets the request take effect.
        task->Cancel();
        engine.RunFrames(1);
    }
}

TEST_F(RoutineTaskTest, DeadlineWaitsForALongWaitOfTheWork) {
    for (bool endsAfterWait : {false, true}) {
        SCOPED_TRACE(endsAfterWait ? "work ends after its wait" : "work goes on after its wait");
        // Both kinds of work wait 5 s against a deadline of 2 s. After the wait the first has
        // nothing left and ends Done although late; the second yields again and is then found to
        // be overdue.
        auto task = Make([endsAfterWait]() -> eng::Routine {
            return endsAfterWait ? tasktest::WaitOnce(eng::Seconds{5})
                                 : EnumerableAction::Serialize(
                                       {[] { return tasktest::WaitOnce(eng::Seconds{5}); },
                                        FramesMaker(-1)})();
        });
        Endings seen;
        const float start = eng::Time::GameTime();
        task->Start(seen.Handler(), 2);
        engine.RunSeconds(4.9f);
        EXPECT_TRUE(seen.seen.empty()) << "the deadline is not looked at while the work waits";
        engine.RunSeconds(0.2f);
        ASSERT_EQ(seen.seen.size(), 1u);
        EXPECT_EQ(seen.seen[0], endsAfterWait ? TaskEnding::Done : TaskEnding::Timeout);
        EXPECT_GE(task->DoneTime(), start + 5);
    }
}

TEST_F(RoutineTaskTest, CancelRequests) {
    // Before Start: the first step still runs, then the first pass ends the task inside Start.
    auto steps = std::make_shared<int>(0);
    auto early = Make(FramesMaker(2, steps));
    early->Cancel(endings.Handler());
    early->Start(kernel::kNoTimeout);
    EXPECT_EQ(endings.seen, (std::vector<TaskEnding>{TaskEnding::Cancelled}));
    EXPECT_EQ(*steps, 1);

    // Before Start on work that ends in its first step: Done.
    Endings quick;
    auto instant = Make(FramesMaker(0));
    instant->Cancel();
    // The work ends before the cancel request is looked at, so the request has no effect.
    instant->Start(quick.Handler(), kernel::kNoTimeout);
    EXPECT_EQ(quick.seen, (std::vector<TaskEnding>{TaskEnding::Done}));

    // While started: the work is stepped once more, then the task ends Cancelled; a handler of a
    // cancelled task still reads the previous done time.
    Endings later;
    auto running = Make(FramesMaker(-1, steps));
    float doneTimeSeen = -1;
    running->Start(later.Handler(), kernel::kNoTimeout);
    // The handler reads 0 because the done time is written after the handlers have run. The lambda
    // refers to running instead of copying the pointer, so the task does not keep itself alive
    // through its own handler.
    running->SubscribeDone([&](TaskEnding) { doneTimeSeen = running->DoneTime(); });
    engine.RunFrames(2);
    // steps already holds the count left by the early task, so only the difference is compared.
    const int before = *steps;
    running->Cancel();
    engine.RunFrames(1);
    EXPECT_EQ(later.seen, (std::vector<TaskEnding>{TaskEnding::Cancelled}));
    EXPECT_EQ(*steps, before + 1);
    EXPECT_EQ(doneTimeSeen, 0.0f);
    EXPECT_FLOAT_EQ(running->DoneTime(), eng::Time::GameTime());
}

// Yields step - 1 times: ThrowAtStep(3) passes steps 1 and 2 and throws in the third. With 1 it
// throws in the very first step.
eng::Routine ThrowAtStep(int step) {
    for (int i = 1; i < step; ++i) co_yield eng::NextFrame{};
    throw std::runtime_error("boom");
}

TEST_F(RoutineTaskTest, ExceptionPolicies) {
    struct Case {
        ExceptionHandling policy;
        int severity;
    };
    // The policy changes the severity of the log line, while the ending is Exception in both
    // rounds. The throw comes at step 3, two frames after Start, well within the five frames run.
    for (const Case& c : {Case{ExceptionHandling::ReportAsError, CoreLogger::Severity::Error},
                          Case{ExceptionHandling::Ignore, CoreLogger::Severity::Notice}}) {
        SCOPED_TRACE(static_cast<int>(c.policy));
        log.Clear();
        auto task = Make([] { return ThrowAtStep(3); }, "thrower");
        task->ExceptionHandling = c.policy;
        Endings seen;
        task->Start(seen.Handler(), kernel::kNoTimeout);
        engine.RunFrames(5);
        EXPECT_EQ(seen.seen, (std::vector<TaskEnding>{TaskEnding::Exception}));
        EXPECT_EQ(Lines(c.severity),
                  (std::vector<std::string>{
                      "Tasks:exception raised by task [thrower] during iteration #3: boom, )"}));
    }

    // A failing Run() is caught by the first step's guard.
    log.Clear();
    // The maker throws before any step is taken, and this message carries no iteration number.
    auto noRoutine = std::make_shared<RoutineTask<>>(
        factory, EnumerableAction::Create(kernel::RoutineMaker([]() -> eng::Routine {
                                              throw std::runtime_error("no run");
                                          }),
                                          1, "broken"));
    Endings broken;
    noRoutine->Start(broken.Handler(), kernel::kNoTimeout);
    EXPECT_EQ(broken.seen, (std::vector<TaskEnding>{TaskEnding::Exception}));
    EXPECT_EQ(
        Lines(CoreLogger::Severity::Error),
        (std::vector<std::string>{"Tasks:exception raised by task [broken]: no run)\nStack:\n"}));

    // A task without an action fails the assertion inside that guard.
    log.Clear();
    auto empty = std::make_shared<RoutineTask<>>(factory, nullptr);
    Endings none;
    empty->Start(none.Handler(), kernel::kNoTimeout);
    EXPECT_EQ(none.seen, (std::vector<TaskEnding>{TaskEnding::Exception}));
    EXPECT_EQ(log.Count("exception raised by task [[Unknown]]"), 1);
}

TEST_F(RoutineTaskTest, RaisePolicyStillEndsTheTaskBeforeTheHostSeesTheException) {
    auto task = Make([] { return ThrowAtStep(2); }, "raiser");
    task->ExceptionHandling = ExceptionHandling::Raise;
    // The waiter is taken before Start; if the exception left the task before its ending was
    // recorded, this waiter would never be done.
    auto waiter = factory->Wait(task);
    task->Start(endings.Handler(), kernel::kNoTimeout);
    engine.RunFrames(2);
    EXPECT_EQ(endings.seen, (std::vector<TaskEnding>{TaskEnding::Exception}));
    EXPECT_EQ(task->State(), TaskState::Done);
    EXPECT_TRUE(waiter.IsDone()) << "nobody waits for it for ever";
    EXPECT_EQ(console.Count(eng::LogKind::Exception), 1) << "the host logged the exception";
    EXPECT_TRUE(Lines(CoreLogger::Severity::Error).empty());
}

TEST_F(RoutineTaskTest, PausedWorkIsNotSteppedAndCancelEndsIt) {
    struct Pausable : RoutineTask<> {
        using RoutineTask<>::RoutineTask;
        void Pause() { _taskState = TaskState::Paused; }
        void Resume() { _taskState = TaskState::Started; }
    };
    auto steps = std::make_shared<int>(0);
    auto task =
        std::make_shared<Pausable>(factory, EnumerableAction::Create(FramesMaker(-1, steps)));
    task->Start(endings.Handler(), kernel::kNoTimeout);
    engine.RunFrames(1);
    task->Pause();
    // held is 2: one step in Start and one in the frame. The count goes to 3 after Pause, stays 3
    // in the first frame after Resume, and reaches 4 in the second.
    const int held = *steps;
    engine.RunFrames(3);
    EXPECT_EQ(*steps, held + 1)
        << "the resumption after the pause steps the work once, then it holds";
    task->Resume();
    engine.RunFrames(1);
    EXPECT_EQ(*steps, held + 1)
        << "the first pass after the pause hands the work's wait over again";
    engine.RunFrames(1);
    EXPECT_EQ(*steps, held + 2);
    // A paused task still looks at its cancel request, so it needs no Resume to end.
    task->Pause();
    task->Cancel();
    engine.RunFrames(2);
    EXPECT_EQ(endings.seen, (std::vector<TaskEnding>{TaskEnding::Cancelled}));
}

TEST_F(RoutineTaskTest, HandleRunsTheWorkBackToBackWithoutEvents) {
    auto steps = std::make_shared<int>(0);
    auto task = Make([steps] {
        return EnumerableAction::Serialize(
            {[] { return tasktest::WaitOnce(eng::Seconds{10}); }, FramesMaker(3, steps)})();
    });
    task->SubscribeDone(endings.Handler());
    // The 10 s wait is skipped rather than waited out, and the four steps are three yields plus
    // the ending one. The state stays Ready and the handler silent, because Handle does not go
    // through what Start does.
    EXPECT_EQ(task->Handle(), TaskEnding::Done);
    EXPECT_EQ(*steps, 4);
    EXPECT_EQ(eng::Time::FrameCount(), 0);
    EXPECT_TRUE(endings.seen.empty());
    EXPECT_EQ(task->State(), TaskState::Ready);

    // Work that waits for a condition only frames can change cannot spin for ever.
    auto stuck = Make(FramesMaker(-1), "stuck");
    EXPECT_EQ(stuck->Handle(), TaskEnding::Timeout);
    EXPECT_EQ(
        Lines(CoreLogger::Severity::Error),
        (std::vector<std::string>{
            "Tasks:task [stuck] cannot end without frames passing; Handle ends it with Timeout"}));

    auto failing = Make([] { return ThrowAtStep(2); });
    // Handle passes the exception on to its caller instead of giving back TaskEnding::Exception.
    EXPECT_THROW(failing->Handle(), std::runtime_error);
}

TEST_F(RoutineTaskTest, TypedTasksPublishTheResultASubclassWrites) {
    struct Loader : RoutineTask<std::string> {
        using RoutineTask<std::string>::RoutineTask;
        // The result is written before InvokeResultSet so that the handlers get the new text.
        void Publish(std::string text) {
            _result = std::move(text);
            InvokeResultSet();
        }
    };
    auto action = EnumerableAction::Create(
        FramesMaker(0), [] { return std::string("from the action"); }, 1, "loader");
    auto loader = std::make_shared<Loader>(factory, action);
    std::vector<std::string> seen;
    loader->SubscribeResultSet([&seen](const std::string& result) { seen.push_back(result); });
    loader->Start(kernel::kNoTimeout);
    EXPECT_EQ(loader->State(), TaskState::Done);
    // The action's getter would give "from the action", but Start neither copies that into the
    // task nor calls the result handlers; here only Publish does.
    EXPECT_EQ(loader->Result(), "") << "the controller never touches the result";
    loader->Publish("loaded");
    std::shared_ptr<kernel::ITask<std::string>> typed = loader;
    EXPECT_EQ(typed->Result(), "loaded");
    EXPECT_EQ(seen, (std::vector<std::string>{"loaded"}));
}

}  // namespace

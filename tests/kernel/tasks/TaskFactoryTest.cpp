/*
 * Checks how routines, waits and parallel groups behave when a factory runs them on an engine
 * whose frames are stepped by hand. A routine's first step runs inside the call that starts it,
 * and later steps need frames, so the tests alternate starting something, running a known number
 * of frames and looking at handles, step counters or recorded endings. The exact frame counts are
 * the point: they fix when a waiter notices that the thing it waits for has ended. The counters
 * are shared pointers because the routine and the test both hold them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "TaskFixture.h"
#include "foundation/log/Debugger.h"
#include "kernel/tasks/EnumerableAction.h"
#include "kernel/tasks/RoutineRunner.h"

namespace {

using foundation::CoreLogger;
using kernel::EnumerableAction;
using kernel::TaskEnding;
using kernel::TaskState;
using tasktest::Endings;
using tasktest::FramesMaker;

class RoutineHostTest : public tasktest::TaskTest {};

TEST_F(RoutineHostTest, StartRoutineRunsTheFirstStepInsideTheCall) {
    auto steps = std::make_shared<int>(0);
    // With 0 yields the loop body is skipped and the final increment is the whole routine: one
    // step, finished before StartRoutine returns.
    EXPECT_TRUE(factory->StartRoutine(FramesMaker(0, steps)).IsDone());
    EXPECT_EQ(*steps, 1);
    auto action = EnumerableAction::Create(FramesMaker(1, steps));
    eng::RoutineHandle running = factory->StartRoutine(action);
    EXPECT_FALSE(running.IsDone());
    // The routine yielded once inside the start, so this frame resumes it past its last yield and
    // it ends.
    engine.RunFrames(1);
    EXPECT_TRUE(running.IsDone());

    // An empty maker is refused with an assertion, which also leaves one Error line under the
    // module "Default".
    EXPECT_THROW(factory->StartRoutine(kernel::RoutineMaker()), foundation::AssertionFailed);
    EXPECT_EQ(Lines(CoreLogger::Severity::Error),
              (std::vector<std::string>{"Default:serialAction parameter cannot be null!"}));
}

TEST_F(RoutineHostTest, ConcatWaitsForTwoRunningRoutines) {
    eng::RoutineHandle first = factory->StartRoutine(FramesMaker(3));
    eng::RoutineHandle second = factory->StartRoutine(FramesMaker(1));
    eng::RoutineHandle both = factory->Concat(first, second);
    // After two frames the one-yield routine has ended but the three-yield one has not, so the
    // joined handle must still be open. This is what tells waiting for both from waiting for
    // either.
    engine.RunFrames(2);
    EXPECT_TRUE(second.IsDone());
    EXPECT_FALSE(both.IsDone());
    ASSERT_TRUE(engine.RunUntil([&] { return both.IsDone(); }, 5));
    EXPECT_TRUE(first.IsDone());
}

TEST_F(RoutineHostTest, WaitsOnTasks) {
    auto ended = factory->NullTask();
    ended->Start(kernel::kNoTimeout);
    EXPECT_TRUE(factory->Wait(ended).IsDone()) << "a task that has ended is seen at the first test";

    auto endless = factory->FromEnumerableAction(FramesMaker(-1));
    endless->Start(kernel::kNoTimeout);
    EXPECT_TRUE(factory->Wait(endless, 0).IsDone()) << "a time-out of 0 ends the wait at once";
    eng::RoutineHandle bounded = factory->Wait(endless, 1);
    eng::RoutineHandle unbounded = factory->Wait(endless, kernel::kNoTimeout);
    // The two runs straddle the limit of one second: 0.9 s is short of it and 1.1 s in total is
    // past it.
    engine.RunSeconds(0.9f);
    EXPECT_FALSE(bounded.IsDone());
    engine.RunSeconds(0.2f);
    EXPECT_TRUE(bounded.IsDone()) << "one second of real time";
    EXPECT_FALSE(unbounded.IsDone()) << "-1 is no time-out";
    // The wait without a time-out is released by the end of the task itself, here a cancellation.
    endless->Cancel();
    engine.RunFrames(2);
    EXPECT_TRUE(unbounded.IsDone());
}

TEST_F(RoutineHostTest, StartWaitSeesEvenAnInstantTaskOneFrameLater) {
    auto instant = factory->NullTask();
    eng::RoutineHandle wait = factory->StartWait(instant);
    // StartWait starts the task as well as waiting for it. The null task is therefore Done before
    // the call returns, while the handle needs one more frame to notice.
    EXPECT_EQ(instant->State(), TaskState::Done);
    EXPECT_FALSE(wait.IsDone());
    engine.RunFrames(1);
    EXPECT_TRUE(wait.IsDone());

    // The time-out goes to the task.
    Endings endings;
    auto endless = factory->FromEnumerableAction(FramesMaker(-1));
    endless->SubscribeDone(endings.Handler());
    eng::RoutineHandle timed = factory->StartWait(endless, 0.5f);
    engine.RunSeconds(0.6f);
    EXPECT_EQ(endings.seen, (std::vector<TaskEnding>{TaskEnding::Timeout}));
    // The task has already raised Timeout; this extra frame lets the waiting routine see that and
    // finish.
    engine.RunFrames(1);
    EXPECT_TRUE(timed.IsDone());
}

TEST_F(RoutineHostTest, TheFirstHostIsTheInstanceUntilItGoes) {
    EXPECT_EQ(&kernel::RoutineFactory::Instance(), factory);
    // A second factory does not replace the first as the instance, nor does it take over later:
    // once the first is destroyed, Instance() gives one on an object named "RoutineFactory", not
    // the one on "later".
    eng::SceneObject::Create("later")->AddComponent<kernel::RoutineFactory>();
    EXPECT_EQ(&kernel::RoutineFactory::Instance(), factory);
    eng::SceneObject::Destroy(factory->Owner());
    engine.RunFrames(1);
    kernel::RoutineFactory& made = kernel::RoutineFactory::Instance();
    EXPECT_EQ(&made, &kernel::RoutineFactory::Instance());
    EXPECT_EQ(made.Owner()->Name(), "RoutineFactory");
    EXPECT_TRUE(made.Owner()->SurvivesLoads());
}

class TaskFactoryTest : public tasktest::TaskTest {};

TEST_F(TaskFactoryTest, ParallelGroupEndsAtItsFirstPassAfterTheLastMember) {
    auto group = factory->Parallelize({factory->FromEnumerableAction(FramesMaker(1)),
                                       factory->FromEnumerableAction(FramesMaker(2)),
                                       factory->FromEnumerableAction(FramesMaker(3))});
    EXPECT_EQ(group->Name(), "parallelization of 3 tasks");
    Endings endings;
    group->Start(endings.Handler(), kernel::kNoTimeout);
    engine.RunFrames(6);
    EXPECT_EQ(endings.seen, (std::vector<TaskEnding>{TaskEnding::Done}));
    // The longest member takes its first step in Start and its last in frame 3. The group notices
    // at its own pass in frame 4, and raises a single ending there.
    EXPECT_EQ(endings.frames, (std::vector<int>{4}));

    Endings empty;
    // A group without members ends inside Start, as no frame is run before the check.
    factory->Parallelize({})->Start(empty.Handler(), kernel::kNoTimeout);
    EXPECT_EQ(empty.seen, (std::vector<TaskEnding>{TaskEnding::Done}));
}

// Yields before throwing, so that the exception comes out of a later frame and not out of the call
// that starts the task.
eng::Routine FailAfterOneFrame() {
    co_yield eng::NextFrame{};
    throw std::runtime_error("member failed");
}

TEST_F(TaskFactoryTest, ParallelGroupReportsAFailedMemberAndLeavesMembersOfATimedOutGroupRunning) {
    auto slow = factory->FromEnumerableAction(FramesMaker(3));
    auto group = factory->Parallelize(
        {factory->FromEnumerableAction([] { return FailAfterOneFrame(); }), slow});
    Endings endings;
    group->Start(endings.Handler(), kernel::kNoTimeout);
    // By frame 2 the failing member has thrown, but the slow one runs until frame 3. The group
    // holds the failure back until then and reports Exception rather than Done.
    engine.RunFrames(2);
    EXPECT_TRUE(endings.seen.empty()) << "the group waits for every member";
    engine.RunFrames(3);
    EXPECT_EQ(endings.seen, (std::vector<TaskEnding>{TaskEnding::Exception}));

    // Members of a group that times out or is cancelled run on to their own end.
    struct Case {
        const char* what;
        float timeout;
        bool cancel;
        TaskEnding group;
    };
    for (const Case& c : {Case{"timed out", 0.5f, false, TaskEnding::Timeout},
                          Case{"cancelled", kernel::kNoTimeout, true, TaskEnding::Cancelled}}) {
        Endings member, ended;
        auto steps = std::make_shared<int>(0);
        // Thirty yields last 1 s, longer than the 0.6 s run below, so the member is still going
        // when its group ends. The 20 frames after that carry it past its end, with 30 counted
        // yields plus the final step making 31.
        auto longer = factory->FromEnumerableAction(FramesMaker(30, steps));
        longer->SubscribeDone(member.Handler());
        auto group = factory->Parallelize({longer});
        group->Start(ended.Handler(), c.timeout);
        if (c.cancel) group->Cancel();
        engine.RunSeconds(0.6f);
        EXPECT_EQ(ended.seen, (std::vector<TaskEnding>{c.group})) << c.what;
        EXPECT_TRUE(member.seen.empty()) << c.what;
        engine.RunFrames(20);
        EXPECT_EQ(member.seen, (std::vector<TaskEnding>{TaskEnding::Done})) << c.what;
        EXPECT_EQ(*steps, 31) << c.what;
    }
}

TEST_F(TaskFactoryTest, PredicatesNullTasksAndThePolicyOfTheFactory) {
    auto null = factory->NullTask();
    EXPECT_EQ(null->Name(), "NullTask");
    EXPECT_NE(null, factory->NullTask()) << "a fresh task at every read";
    Endings endings;
    null->Start(endings.Handler(), kernel::kNoTimeout);
    EXPECT_EQ(endings.seen, (std::vector<TaskEnding>{TaskEnding::Done}));

    bool ready = false;
    Endings polled;
    auto predicate = factory->FromPredicate([&ready] { return ready; }, "ready?");
    EXPECT_EQ(predicate->Name(), "ready?");
    predicate->Start(polled.Handler(), kernel::kNoTimeout);
    engine.RunFrames(2);
    ready = true;
    // The flag was false for two polls and is set between frames, so the ending comes in frame 3.
    engine.RunFrames(1);
    EXPECT_EQ(polled.frames, (std::vector<int>{3}));

    // Tasks made after this assignment carry the factory's policy, both from a plain maker and
    // from a typed action.
    factory->exceptionHandling = kernel::ExceptionHandling::Ignore;
    EXPECT_EQ(factory->FromEnumerableAction(FramesMaker(0))->ExceptionHandling,
              kernel::ExceptionHandling::Ignore);
    auto typed = factory->FromEnumerableAction(EnumerableAction::Create(
        FramesMaker(0), [] { return 5; }, 1, "five"));
    EXPECT_EQ(typed->ExceptionHandling, kernel::ExceptionHandling::Ignore);
    EXPECT_EQ(typed->Name(), "five");
}

TEST_F(RoutineHostTest, RoutineRunnerRunsOnTheContextObject) {
    kernel::RoutineRunner runner;
    // The runner has no context object yet, so starting a routine is an assertion failure.
    // PostConstruct then puts the behaviour that runs the routines on contextView, which must be
    // set first.
    EXPECT_THROW(runner.StartRoutine(tasktest::Frames(1, std::make_shared<int>(0))),
                 foundation::AssertionFailed);
    runner.contextView = eng::SceneObject::Create("context");
    runner.PostConstruct();
    ASSERT_NE(runner.contextView->GetComponent<kernel::RoutineRunnerBehaviour>(), nullptr);
    auto steps = std::make_shared<int>(0);
    eng::RoutineHandle handle = runner.StartRoutine(tasktest::Frames(-1, steps));
    engine.RunFrames(2);
    // One step inside the start and one in each of two frames. After StopRoutine the count stays
    // at 3 although the routine would otherwise yield for ever.
    EXPECT_EQ(*steps, 3);
    runner.StopRoutine(handle);
    engine.RunFrames(1);
    EXPECT_EQ(*steps, 3);
    EXPECT_TRUE(handle.IsDone());
}

}  // namespace

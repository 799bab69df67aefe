/*
 * Tests tasks built from other parts: serialised lists, waits, engine operations and tasks driven
 * by their own routine, plus the stopwatch. Most tests make a task with the fixture's factory,
 * record its endings and their frame numbers in an Endings object, and step the engine by hand.
 * They pin down the exact frame in which each task ends. They also cover Handle, which has to
 * finish without frames passing and answers Timeout when that is impossible.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "TaskFixture.h"
#include "kernel/tasks/AsyncOperationTask.h"
#include "kernel/tasks/ControllerTask.h"
#include "kernel/tasks/Progress.h"
#include "kernel/tasks/StopwatchObject.h"

namespace {

using foundation::CoreLogger;
using kernel::TaskEnding;
using kernel::TaskState;
using tasktest::Endings;
using tasktest::FramesMaker;

class ComposedTasksTest : public tasktest::TaskTest {
protected:
    // A routine task of `yields` frames that notes the frame it ended in.
    std::shared_ptr<kernel::ITask<>> Member(int yields, Endings& endings) {
        auto task = factory->FromEnumerableAction(FramesMaker(yields));
        task->SubscribeDone(endings.Handler());
        return task;
    }
};

TEST_F(ComposedTasksTest, SerializedTasksRunOneFrameApart) {
    Endings members, serial;
    // Traced by frame: the members end at 0, 1 and 2, and the serialised task itself ends at 3,
    // one frame after its last member.
    auto task = factory->Serialize({Member(0, members), Member(0, members), Member(0, members)});
    EXPECT_EQ(task->Name(), "serialized task");
    TaskState stateSeen = TaskState::Ready;
    task->Start(serial.Handler(), kernel::kNoTimeout);
    // Subscribing after Start is still in time, because the whole task needs three more frames
    // even though its first member has already ended.
    task->SubscribeDone([&](TaskEnding) { stateSeen = task->State(); });
    EXPECT_EQ(members.frames, (std::vector<int>{0}));
    engine.RunFrames(4);
    EXPECT_EQ(members.frames, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(serial.seen, (std::vector<TaskEnding>{TaskEnding::Done}));
    EXPECT_EQ(serial.frames, (std::vector<int>{3}));
    EXPECT_EQ(stateSeen, TaskState::Started) << "Done comes before the Done state";
    EXPECT_EQ(task->State(), TaskState::Done);
    // A serialised task reports no progress of its own, not even once it is done.
    EXPECT_EQ(task->Progress(), 0.0f);

    Endings empty;
    // An empty list has nothing to wait for and ends Done inside Start, without a frame.
    factory->Serialize({})->Start(empty.Handler(), kernel::kNoTimeout);
    EXPECT_EQ(empty.seen, (std::vector<TaskEnding>{TaskEnding::Done}));
}

// The unreachable co_return is what makes this a coroutine. Without it, the exception would leave
// the call itself instead of being raised inside the routine.
eng::Routine FailAtOnce() {
    throw std::runtime_error("member failed");
    co_return;
}

TEST_F(ComposedTasksTest, SerializedTaskEndsWithTheFirstFailureAfterRunningEveryTask) {
    Endings members, serial;
    auto failing = factory->FromEnumerableAction([] { return FailAtOnce(); });
    failing->SubscribeDone(members.Handler());
    // A failure does not stop the sequence: the second member still runs to Done. The result for
    // the whole is the first failure, not the last ending.
    factory->Serialize({failing, Member(1, members)})->Start(serial.Handler(), kernel::kNoTimeout);
    engine.RunFrames(4);
    EXPECT_EQ(members.seen, (std::vector<TaskEnding>{TaskEnding::Exception, TaskEnding::Done}));
    EXPECT_EQ(serial.seen, (std::vector<TaskEnding>{TaskEnding::Exception}));
}

TEST_F(ComposedTasksTest, SerializedDeadlineAndCancelStopTheRunningTask) {
    Endings members, serial;
    // A count of -1 gives a routine that does not finish by itself, so only the deadline or a
    // cancel can end it.
    auto never = Member(-1, members);
    auto later = Member(0, members);
    factory->Serialize({never, later})->Start(serial.Handler(), 1);
    ASSERT_TRUE(engine.RunUntil([&] { return !serial.seen.empty(); }, 60));
    EXPECT_EQ(serial.seen, (std::vector<TaskEnding>{TaskEnding::Timeout}));
    EXPECT_GT(eng::Time::RealTimeSinceStartup(), 1.0f);
    // The engine steps at 30 frames per second, so 1.5 / 30 allows one and a half frames, or 0.05
    // seconds, of delay past the deadline.
    EXPECT_LT(eng::Time::RealTimeSinceStartup(), 1.0f + 1.5f / 30);
    engine.RunFrames(2);
    EXPECT_EQ(members.seen, (std::vector<TaskEnding>{TaskEnding::Cancelled}))
        << "the later task never starts";
    EXPECT_EQ(later->State(), TaskState::Ready);

    // A cancel before Start is seen right after the first task has been started.
    Endings first, cancelled;
    auto serialized = factory->Serialize({Member(-1, first)});
    // The request is made before the task runs and is remembered, and the handler is subscribed at
    // the same time. Start therefore reports Cancelled before it returns.
    serialized->Cancel(cancelled.Handler());
    serialized->Start(kernel::kNoTimeout);
    EXPECT_EQ(cancelled.seen, (std::vector<TaskEnding>{TaskEnding::Cancelled}));
    // The member learns of the cancel by the next frame, so its ending is checked only after one
    // has run.
    engine.RunFrames(1);
    EXPECT_EQ(first.seen, (std::vector<TaskEnding>{TaskEnding::Cancelled}));
}

TEST_F(ComposedTasksTest, SerializedHandleCannotWaitForFrames) {
    Endings members;
    EXPECT_EQ(factory->Serialize({Member(0, members), Member(0, members)})->Handle(),
              TaskEnding::Done);
    // Handle runs both members in frame 0, without the one-frame gap that a normal Start puts
    // between them.
    EXPECT_EQ(members.frames, (std::vector<int>{0, 0}));

    Endings stuck;
    auto serialized = factory->Serialize({Member(-1, stuck)});
    serialized->SetName("stuck");
    // The member cannot finish without frames, so Handle gives up with Timeout and logs the task's
    // name. The member is then cancelled rather than left running.
    EXPECT_EQ(serialized->Handle(), TaskEnding::Timeout);
    EXPECT_EQ(log.Count("task [stuck] cannot end without frames passing"), 1);
    engine.RunFrames(1);
    EXPECT_EQ(stuck.seen, (std::vector<TaskEnding>{TaskEnding::Cancelled}));
}

TEST_F(ComposedTasksTest, WaitTasksWaitGameSecondsThenFrames) {
    struct Case {
        float seconds;
        int frames;
        int endFrame;
    };
    // Seconds are turned into frames at 30 per second: 0.5 s is 15 frames, and 2 more give 17. The
    // extra frames are added after the time and do not overlap it.
    for (const Case& c : {Case{0, 3, 3}, Case{0.5f, 0, 15}, Case{0.5f, 2, 17}, Case{0, 0, 0}}) {
        SCOPED_TRACE(std::to_string(c.seconds) + " s, " + std::to_string(c.frames) + " frames");
        // The frame counter keeps running from case to case, so each end is measured from its own
        // start.
        const int start = eng::Time::FrameCount();
        Endings endings;
        auto wait = factory->GetWaiter(c.seconds, c.frames);
        wait->Cancel(endings.Handler());  // does nothing but subscribe
        wait->Start(kernel::kNoTimeout);
        // Twenty frames exceed the longest wait of 17, so each case is finished before it is
        // checked.
        engine.RunFrames(20);
        ASSERT_EQ(endings.seen, (std::vector<TaskEnding>{TaskEnding::Done}));
        EXPECT_EQ(endings.frames[0] - start, c.endFrame);
    }
}

TEST_F(ComposedTasksTest, WaitTaskHandleAndProgress) {
    Endings endings;
    auto wait = factory->GetWaiter(2, 5);
    wait->SubscribeDone(endings.Handler());
    // Handle skips the wait completely: the handler has been called and the frame count is still
    // 0.
    EXPECT_EQ(wait->Handle(), TaskEnding::Done);
    EXPECT_EQ(endings.seen, (std::vector<TaskEnding>{TaskEnding::Done}));
    EXPECT_EQ(eng::Time::FrameCount(), 0);

    auto timed = factory->GetWaiter(2, 0);
    timed->Start(kernel::kNoTimeout);
    engine.RunSeconds(1);
    // One second of two gives 0.5. After four seconds the value stays at 1 and does not grow to 2.
    EXPECT_NEAR(timed->Progress(), 0.5f, 1e-4f);
    engine.RunSeconds(3);
    EXPECT_EQ(timed->Progress(), 1.0f);
    // Progress measures only the seconds, so a wait made of frames alone reads 1 even before it is
    // started.
    EXPECT_EQ(factory->GetWaiter(0, 2)->Progress(), 1.0f);
}

// Opens the protected progress and completion calls, so that a test decides when the engine
// operation moves or finishes.
class ManualOperation : public eng::AsyncOperation {
public:
    void Advance(float progress) { SetProgress(progress); }
    void Finish() { Complete(); }
};

TEST_F(ComposedTasksTest, EngineOperationTasks) {
    auto done = std::make_shared<ManualOperation>();
    done->Finish();
    Endings atOnce;
    // The operation is already finished, yet a time-out of 0 wins: the deadline is looked at
    // before completion.
    factory->FromAsyncOperation(done)->Start(atOnce.Handler(), 0);
    EXPECT_EQ(atOnce.seen, (std::vector<TaskEnding>{TaskEnding::Timeout}))
        << "a time-out of 0 ends inside Start";

    Endings whenDone;
    int made = 0;
    auto pending = std::make_shared<ManualOperation>();
    // The callable form defers making the operation until Start. The counter shows that it is
    // called once, and not again on later polls.
    auto task = factory->FromAsyncOperation([&made, pending] {
        ++made;
        return eng::AsyncOperationPtr(pending);
    });
    task->Start(whenDone.Handler(), kernel::kNoTimeout);
    EXPECT_EQ(made, 1);
    engine.RunFrames(3);
    EXPECT_TRUE(whenDone.seen.empty());
    pending->Finish();
    engine.RunFrames(2);
    EXPECT_EQ(whenDone.seen, (std::vector<TaskEnding>{TaskEnding::Done}));
    // Three frames pass before Finish, and the next poll, in frame 4, sees the completion.
    EXPECT_EQ(whenDone.frames, (std::vector<int>{4}));
    EXPECT_EQ(made, 1);

    Endings instant;
    factory->FromAsyncOperation(done)->Start(instant.Handler(), kernel::kNoTimeout);
    EXPECT_TRUE(instant.seen.empty()) << "never in the frame of its start";
    engine.RunFrames(1);
    EXPECT_EQ(instant.seen, (std::vector<TaskEnding>{TaskEnding::Done}));

    Endings slow;
    factory->FromAsyncOperation(std::make_shared<ManualOperation>())->Start(slow.Handler(), 0.5f);
    engine.RunSeconds(0.6f);
    EXPECT_EQ(slow.seen, (std::vector<TaskEnding>{TaskEnding::Timeout}));

    Endings missing;
    factory->FromAsyncOperation([] { return eng::AsyncOperationPtr(); })
        ->Start(missing.Handler(), kernel::kNoTimeout);
    // A callable that returns no operation ends the task with Exception inside Start, and the
    // cause is logged.
    EXPECT_EQ(missing.seen, (std::vector<TaskEnding>{TaskEnding::Exception}));
    EXPECT_EQ(log.Count("no engine operation to wait for"), 1);
}

TEST_F(ComposedTasksTest, EngineOperationHandleAndProgress) {
    auto pending = std::make_shared<ManualOperation>();
    auto progress = kernel::Progress::FromAsyncOperation(pending);
    pending->Advance(0.25f);
    EXPECT_EQ(progress->Progress(), 0.25f) << "read live, not copied";
    auto task = factory->FromAsyncOperation(pending);
    EXPECT_EQ(task->Handle(), TaskEnding::Timeout)
        << "nothing finishes an engine operation without frames";
    EXPECT_EQ(log.Count("cannot end without frames passing"), 1);
    pending->Finish();
    EXPECT_EQ(progress->Progress(), 1.0f);
    // The same task can be handled again after a Timeout and now reports Done, since the operation
    // has finished in the meantime.
    EXPECT_EQ(task->Handle(), TaskEnding::Done);
    // The task's own progress stays 0 although the operation is complete; callers who want the
    // operation's value must use the Progress object.
    EXPECT_EQ(task->Progress(), 0.0f);
}

// Ends itself Cancelled at its second step, then goes on one more step.
class SelfCancelling : public kernel::ControllerTask {
public:
    // Without a factory argument the task runs on the application-wide factory.
    SelfCancelling() = default;
    explicit SelfCancelling(kernel::ITaskFactory* factory) : ControllerTask(factory) {}
    using ControllerTask::Cancel;
    void Cancel() override {}
    int runs = 0;

protected:
    eng::Routine Controller() override { return Work(this); }

private:
    // The routine holds a plain pointer to the task, so the task must stay alive until the routine
    // has finished. The tests ensure this with their shared pointers.
    static eng::Routine Work(SelfCancelling* self) {
        ++self->runs;
        co_yield eng::NextFrame{};
        // Ends the task from within its own routine. The routine then yields once more and
        // returns, and that normal return must not report a second ending.
        self->InvokeDone(TaskEnding::Cancelled);
        co_yield eng::NextFrame{};
    }
};

TEST_F(ComposedTasksTest, ControllerTaskRoutineMayEndTheTaskItselfAndRunAgain) {
    auto task = std::make_shared<SelfCancelling>(factory);
    Endings endings;
    std::vector<TaskState> atStarting;
    task->SubscribeStarting([&] { atStarting.push_back(task->State()); });
    task->Start(endings.Handler(), kernel::kNoTimeout);
    // The starting handler already sees the state Started, so the state changes before the
    // notification is sent.
    EXPECT_EQ(atStarting, (std::vector<TaskState>{TaskState::Started}));
    engine.RunFrames(4);
    EXPECT_EQ(endings.seen, (std::vector<TaskEnding>{TaskEnding::Cancelled}));

    // The handler from the first Start is still subscribed, so the second run adds another
    // Cancelled to the same list.
    task->Start(kernel::kNoTimeout);
    engine.RunFrames(4);
    EXPECT_EQ(endings.seen,
              (std::vector<TaskEnding>{TaskEnding::Cancelled, TaskEnding::Cancelled}));
    EXPECT_EQ(task->runs, 2);

    auto handled = std::make_shared<SelfCancelling>(factory);
    // Handle drives the routine past its yields without frames and returns the ending the routine
    // chose, not Done.
    EXPECT_EQ(handled->Handle(), TaskEnding::Cancelled);
}

TEST_F(ComposedTasksTest, ControllerTasksWithoutAFactoryRunOnTheApplications) {
    auto task = std::make_shared<SelfCancelling>();
    kernel::TaskFactory& application = kernel::TaskFactory::Application();
    EXPECT_EQ(application.Owner()->Name(), "TaskFactory");
    EXPECT_TRUE(application.Owner()->SurvivesLoads());
    // The application factory is replaced after the task was built and before it starts. The task
    // still runs to Done on the fixture's engine.
    kernel::TaskFactory::SetApplication(factory);
    EXPECT_EQ(&kernel::TaskFactory::Application(), factory);
    task->Start(kernel::kNoTimeout);
    engine.RunFrames(2);
    EXPECT_EQ(task->State(), TaskState::Done);
}

// Uses a plain test with its own engine, since the stopwatch needs engine time but no task
// factory.
TEST(Stopwatch, CountsEngineRealTimeWhileRunning) {
    eng::test::TestEngine engine;
    kernel::StopwatchObject record;
    EXPECT_FALSE(record.stopwatch.IsRunning());
    record.stopwatch.Start();
    engine.RunSeconds(1);
    record.stopwatch.Stop();
    engine.RunSeconds(1);
    // The second that passes after Stop is not counted, so the reading stays at 1.
    EXPECT_NEAR(record.stopwatch.ElapsedSeconds(), 1.0, 1e-4);
    // Starting again continues from the earlier total and does not reset it: 1 plus 0.5 gives 1.5.
    record.stopwatch.Start();
    engine.RunSeconds(0.5f);
    EXPECT_NEAR(record.stopwatch.ElapsedSeconds(), 1.5, 1e-4);
}

}  // namespace

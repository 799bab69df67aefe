/*
 * Checks a queue that runs its entries one after another, stepped either by engine frames, by
 * ManualStart or by the blocking HandleAll. Instant entries are worked off within a single step,
 * while an entry that yields holds back those behind it until a later step sees that it has ended.
 * Most checks read the captured log, because the queue's own start and done lines and the notes
 * written by the entries land in one list and so show their order. Tests that need to control the
 * moment of starting call ManualStart before running a frame, or turn autoStart off, since
 * otherwise the first frame starts the queue.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "TaskFixture.h"
#include "kernel/tasks/EnumerableAction.h"
#include "kernel/tasks/RegisterTasks.h"
#include "kernel/tasks/TaskQueue.h"
#include "meta/Json.h"
#include "meta/ReadContext.h"
#include "meta/Registry.h"

namespace {

using foundation::CoreLogger;
using kernel::TaskEnding;
using tasktest::Endings;
using tasktest::FramesMaker;

class TaskQueueTest : public tasktest::TaskTest {
protected:
    // The object's name "Boot" matters: the queue's log lines carry it as their module. The
    // subscription is made before any frame runs, so empties counts from the queue's first event.
    TaskQueueTest() {
        queue = eng::SceneObject::Create("Boot")->AddComponent<kernel::TaskQueue>();
        queue->SubscribeQueueEmpty([this] { ++empties; });
    }
    // An action that notes when it ran among the log lines.
    std::function<void()> Note(std::string text) {
        // Captures the text by value, because the action runs after Note has returned.
        return [text] { CoreLogger::LogNotice("Test", text); };
    }

    kernel::TaskQueue* queue = nullptr;
    int empties = 0;
};

TEST_F(TaskQueueTest, ActionsRunInQueueOrderWithinOneStepBetweenTheirLogLines) {
    queue->Enqueue(Note("a ran"), "a");
    queue->Enqueue(Note("b ran"), "b");
    queue->Enqueue(Note("c ran"), "c");
    queue->SubscribeQueueEmpty([] { CoreLogger::LogNotice("Test", "empty"); });
    EXPECT_EQ(queue->Count(), 3);
    // No frame has run, so the three entries are worked off inside this call and their lines show
    // time 0. The queue raises its empty event once, after the last done line.
    queue->ManualStart();
    EXPECT_EQ(Messages(), (std::vector<std::string>{
                              "starting task...a",
                              "a ran",
                              "done with task a, result: Done, time: 0",
                              "starting task...b",
                              "b ran",
                              "done with task b, result: Done, time: 0",
                              "starting task...c",
                              "c ran",
                              "done with task c, result: Done, time: 0",
                              "empty",
                          }));
    EXPECT_EQ(Lines(CoreLogger::Severity::Info).front(), "Boot:starting task...a")
        << "the queue's object names the module";
    EXPECT_EQ(queue->Count(), 0);

    // The start hook of the next frame finds the queue running.
    log.Clear();
    // The queue is left running after ManualStart, so the hook's second start is answered with a
    // Notice and changes nothing else. The same frame raises the empty event again, as the queue
    // is idle.
    engine.RunFrames(1);
    EXPECT_EQ(Lines(CoreLogger::Severity::Notice),
              (std::vector<std::string>{
                  "Boot:TaskQueue.ManualStart called when queue already handling!", "Test:empty"}));
}

TEST_F(TaskQueueTest, AnIdleQueueRaisesQueueEmptyOncePerFrameAndCountsTheRunningEntry) {
    engine.RunFrames(1);  // the start hook starts it
    EXPECT_EQ(empties, 1);
    engine.RunFrames(3);
    EXPECT_EQ(empties, 4);
    EXPECT_EQ(queue->Count(), 0);

    queue->Enqueue(FramesMaker(2), "two frames");
    queue->Enqueue(Note("after"), "after");
    EXPECT_EQ(queue->Count(), 2);
    // The first step of the two-yield entry runs in this frame. The entry stays in the count while
    // it runs, so the total is still 2.
    engine.RunFrames(1);
    EXPECT_EQ(queue->Count(), 2) << "the running entry counts";
    engine.RunFrames(2);  // the entry ends in this frame, after the queue's step
    EXPECT_EQ(log.Count("after"), 0);
    // The entry ended in the frame before, but after the queue had taken its step. The queue
    // notices now, starts "after" in the same step and finishes it there.
    engine.RunFrames(1);
    EXPECT_EQ(log.Count("done with task after"), 1)
        << "seen at the queue's next step, which starts the next entry";
    EXPECT_EQ(queue->Count(), 0);
}

TEST_F(TaskQueueTest, HandleAllDrainsTheQueueWithoutEventsOrLines) {
    // Draining an empty queue still raises the empty event once.
    queue->HandleAll();
    EXPECT_EQ(empties, 1);

    Endings endings;
    auto steps = std::make_shared<int>(0);
    queue->Enqueue(FramesMaker(3, steps), "routine")->SubscribeDone(endings.Handler());
    queue->Enqueue(kernel::EnumerableAction::Create(FramesMaker(2, steps), 2, "action"))
        ->SubscribeDone(endings.Handler());
    queue->HandleAll();
    // Both entries share the counter: 3 yields plus the final step, then 2 yields plus the final
    // step, make 4 + 3 = 7. No frame is run, so the drain steps the routines itself.
    EXPECT_EQ(*steps, 7);
    // The drain does not raise the entries' done events, though the queue's empty event does come
    // once more.
    EXPECT_TRUE(endings.seen.empty());
    EXPECT_EQ(empties, 2);
    EXPECT_EQ(queue->Count(), 0);
    EXPECT_TRUE(log.Lines().empty());

    // A poller that only frames could satisfy cannot hold the blocking drain for ever.
    queue->Parallelize([] { return false; }, kernel::kNoTimeout, "never");
    queue->Enqueue(Note("went on"), "next");
    queue->HandleAll();
    // The drain gives up on the poller with one log line and moves on to the next entry.
    EXPECT_EQ(log.Count("task [never] cannot end without frames passing"), 1);
    EXPECT_EQ(log.Count("went on"), 1);
}

TEST_F(TaskQueueTest, ParallelizeHoldsTheQueueUntilItsPollerOrItsTimeOut) {
    // Keeps the queue from starting in the five frames below, so that entries can wait before
    // their turn.
    queue->autoStart = false;
    Endings endings;
    queue->Parallelize([] { return true; }, kernel::kNoTimeout, "holds")
        ->SubscribeDone(endings.Handler());
    engine.RunFrames(5);  // time passes before the entry starts: its time-out counts from its start
    queue->Parallelize([] { return false; }, 2, "stays false")->SubscribeDone(endings.Handler());
    queue->Enqueue(Note("went on"), "next");
    queue->ManualStart();
    // The first poller is true at once, so its entry ends inside ManualStart and the second one
    // starts in the same call. That makes the game time read next the start of the 2 s time-out.
    EXPECT_EQ(endings.seen, (std::vector<TaskEnding>{TaskEnding::Done}));
    const float started = eng::Time::GameTime();
    // Two seconds are 60 frames; 90 leaves room without letting a missing time-out run for ever.
    // The upper bound of 2.1 s below allows about three frames of lateness.
    ASSERT_TRUE(engine.RunUntil([&] { return endings.seen.size() == 2; }, 90));
    EXPECT_EQ(endings.seen[1], TaskEnding::Timeout);
    EXPECT_GT(eng::Time::GameTime(), started + 2);
    EXPECT_LT(eng::Time::GameTime(), started + 2.1f);
    EXPECT_EQ(log.Count("done with task stays false, result: Timeout"), 1);
    engine.RunFrames(1);
    EXPECT_EQ(log.Count("went on"), 1);
}

TEST_F(TaskQueueTest, StartHonoursAutoStart) {
    queue->autoStart = false;
    queue->Enqueue(Note("ran"), "entry");
    // With autoStart off, neither this call nor the engine's own start hook starts the queue;
    // ManualStart does so regardless of the flag.
    queue->Start();
    engine.RunFrames(2);
    EXPECT_EQ(log.Count("ran"), 0);
    queue->ManualStart();
    EXPECT_EQ(log.Count("ran"), 1);
}

TEST_F(TaskQueueTest, PredicatesAndNullTasksBecomeEntries) {
    bool ready = false;
    auto waiting = queue->FromPredicate([&ready] { return ready; }, "until ready");
    auto null = queue->NullTask();
    EXPECT_EQ(null->Name(), "NullTask");
    // On the queue these two calls also enqueue what they make, unlike the factory's calls of the
    // same names, whose tasks are started by the caller.
    EXPECT_EQ(queue->Count(), 2);
    Endings endings;
    waiting->SubscribeDone(endings.Handler());
    null->SubscribeDone(endings.Handler());
    // The null task could end at once, but it stands behind the waiting entry and so has no ending
    // yet either.
    engine.RunFrames(3);
    EXPECT_TRUE(endings.seen.empty());
    ready = true;
    engine.RunFrames(2);
    EXPECT_EQ(endings.seen, (std::vector<TaskEnding>{TaskEnding::Done, TaskEnding::Done}));
    // The time in the line is the clock, not the entry's duration: 3 + 2 frames of 1/30 s give
    // 0.1666667.
    EXPECT_EQ(Lines(CoreLogger::Severity::Info).back(),
              "Boot:done with task NullTask, result: Done, time: 0.1666667");
}

TEST_F(TaskQueueTest, ACancelledEntryStillRunsItsFirstStepWhenItsTurnComes) {
    auto steps = std::make_shared<int>(0), instantSteps = std::make_shared<int>(0);
    Endings endings;
    auto cancelled = queue->Enqueue(FramesMaker(3, steps), "cancelled");
    auto instant = queue->Enqueue(FramesMaker(0, instantSteps), "instant");
    // Both are cancelled before they start. The request takes effect after the first step: the
    // three-yield routine counts once, yields and ends as Cancelled, while the routine without
    // yields has finished in that step and so ends as Done.
    cancelled->Cancel(endings.Handler());
    instant->Cancel(endings.Handler());
    queue->ManualStart();
    EXPECT_EQ(*steps, 1);
    EXPECT_EQ(endings.seen, (std::vector<TaskEnding>{TaskEnding::Cancelled, TaskEnding::Done}));
}

TEST_F(TaskQueueTest, AnInactiveQueueStartsNoEntry) {
    queue->SetActive(false);
    queue->Enqueue(Note("ran"), "entry");
    engine.RunFrames(3);
    EXPECT_EQ(log.Count("ran"), 0);
    // An inactive queue raises no empty events either. Its entry is kept and runs in the first
    // frame after reactivation.
    EXPECT_EQ(empties, 0);
    queue->SetActive(true);
    engine.RunFrames(1);
    EXPECT_EQ(log.Count("ran"), 1);
    EXPECT_TRUE(queue->Active());
}

TEST_F(TaskQueueTest, EntriesKeepTheirOwnExceptionPolicy) {
    queue->exceptionHandling = kernel::ExceptionHandling::Raise;
    Endings endings;
    // This lambda contains no co_yield and so is not a coroutine: the exception is thrown while
    // the routine is being made, before there is a step to run. It must be caught there too,
    // despite the queue's Raise policy, for ManualStart to reach the next entry.
    queue->Enqueue([]() -> eng::Routine { throw std::runtime_error("broken entry"); }, "broken")
        ->SubscribeDone(endings.Handler());
    queue->Enqueue(Note("went on"), "next");
    queue->ManualStart();
    EXPECT_EQ(endings.seen, (std::vector<TaskEnding>{TaskEnding::Exception}));
    EXPECT_EQ(log.Count("exception raised by task [broken]: broken entry"), 1);
    EXPECT_EQ(log.Count("done with task broken, result: Exception"), 1);
    EXPECT_EQ(log.Count("went on"), 1);
}

TEST_F(TaskQueueTest, ScenesNameTheQueueAndItsSettings) {
    meta::Registry registry;
    kernel::RegisterTasks(registry);
    const meta::TypeInfo* type = registry.FindByName("TaskQueue");
    ASSERT_NE(type, nullptr);
    EXPECT_TRUE(type->Is(typeid(kernel::ITaskQueue)));
    meta::ReadContext context;
    // The settings arrive as scene data would give them, with the policy as a number: 1 reads as
    // Ignore. The queue being filled is the fixture's own.
    type->ReadFields(
        queue,
        meta::Json{{"autoStart", false}, {"exceptionHandling", 1}, {"actionsPerIteration", 3}},
        context);
    EXPECT_FALSE(queue->autoStart);
    EXPECT_EQ(queue->exceptionHandling, kernel::ExceptionHandling::Ignore);
    EXPECT_EQ(queue->actionsPerIteration, 3);
}

}  // namespace

/*
 * Steps coroutine routines by hand, and in one fixture through a host, to pin down how
 * EnumerableAction's combinators and Create overloads count steps, pass waits on and report
 * results. A maker builds a fresh routine, MoveNext runs it to its next yield, and false marks the
 * step in which it ended, so a routine with n yields takes n + 1 steps. Counters shared with the
 * FramesMaker routines show how far each one got. On a host, StartRoutine takes the first step at
 * once and RunFrames the later ones.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "TaskFixture.h"
#include "kernel/tasks/EnumerableAction.h"

namespace {

using kernel::EnumerableAction;
using kernel::RoutineMaker;
using tasktest::FramesMaker;

// Counts MoveNext calls until the routine ends; -1 if it runs past `limit`.
int StepsToEnd(eng::Routine routine, int limit = 100) {
    // The ending step counts too: FramesMaker(1) yields once and then ends, which gives 2. The
    // limit keeps a routine that never ends from hanging the test.
    for (int step = 1; step <= limit; ++step) {
        if (!routine.MoveNext()) return step;
    }
    return -1;
}

// The vector is taken by value because a coroutine runs on after its caller has returned; a
// reference could outlive the maker's captured copy.
eng::Routine YieldSeconds(std::vector<float> waits) {
    for (float w : waits) co_yield eng::Seconds{w};
}

RoutineMaker SecondsMaker(std::vector<float> waits) {
    return [waits] { return YieldSeconds(waits); };
}

float SecondsOf(eng::Routine& routine) { return std::get<eng::Seconds>(routine.Current()).value; }

TEST(EnumerableActionSerial, SubRoutinesFollowOneAnotherAndPassTheirWaitsThrough) {
    auto a = std::make_shared<int>(0), b = std::make_shared<int>(0), c = std::make_shared<int>(0);
    // Three routines that end at their first step cost no step at all.
    eng::Routine instant =
        EnumerableAction::Serialize({FramesMaker(0, a), FramesMaker(0, b), FramesMaker(0, c)})();
    EXPECT_EQ(*a + *b + *c, 0) << "nothing runs before the first step";
    EXPECT_FALSE(instant.MoveNext());
    EXPECT_EQ(*a + *b + *c, 3);

    eng::Routine serial = EnumerableAction::Serialize({SecondsMaker({1, 2}), SecondsMaker({3})})();
    std::vector<float> waits;
    while (serial.MoveNext()) waits.push_back(SecondsOf(serial));
    EXPECT_EQ(waits, (std::vector<float>{1, 2, 3}));  // three yields; the fourth step ends it

    // The step that ends one sub-routine also begins the next, so only yields add up: 0 + 1 yields
    // and the ending step make 2.
    EXPECT_EQ(StepsToEnd(EnumerableAction::Concat(FramesMaker(0), FramesMaker(1))()), 2);
}

TEST(EnumerableActionSerial, FactoriesAreCalledWhenTheirTurnComesAndEveryRunStartsAnew) {
    int made = 0;
    RoutineMaker counted = [&made] {
        ++made;
        return EnumerableAction::NullAction();
    };
    RoutineMaker serial = EnumerableAction::Serialize({FramesMaker(1), counted});
    eng::Routine first = serial();
    EXPECT_TRUE(first.MoveNext());
    EXPECT_EQ(made, 0);
    // The second step ends FramesMaker(1), calls the counted factory and finishes its empty
    // routine, all in one go.
    EXPECT_FALSE(first.MoveNext());
    EXPECT_EQ(made, 1);
    EXPECT_EQ(StepsToEnd(serial()), 2);
    EXPECT_EQ(made, 2);
}

TEST(EnumerableActionParallel, StepCountsOfRoutinesThatWaitForNothing) {
    // Unlike a serial run, a parallel one still yields in the step where its last sub-routine
    // ends, so even an empty list takes 2 steps.
    EXPECT_EQ(StepsToEnd(EnumerableAction::Parallelize({})()), 2);
    EXPECT_EQ(StepsToEnd(EnumerableAction::ParallelizeExpanded({FramesMaker(0), FramesMaker(0)})()),
              2);

    auto shorter = std::make_shared<int>(0), longer = std::make_shared<int>(0);
    eng::Routine parallel =
        EnumerableAction::Parallelize({FramesMaker(1, shorter), FramesMaker(3, longer)})();
    // Step counters after each step. The shorter routine ends at step 2 and is not stepped again;
    // the longer ends at step 4, and step 5 only reports the end.
    const std::vector<std::pair<int, int>> expected = {{1, 1}, {2, 2}, {2, 3}, {2, 4}, {2, 4}};
    for (size_t step = 0; step < expected.size(); ++step) {
        SCOPED_TRACE("step " + std::to_string(step + 1));
        EXPECT_EQ(parallel.MoveNext(), step + 1 < expected.size());
        EXPECT_EQ(*shorter, expected[step].first);
        EXPECT_EQ(*longer, expected[step].second);
    }
}

eng::Routine StampAfter(eng::WaitValue wait, std::shared_ptr<int> resumedAt) {
    co_yield std::move(wait);
    *resumedAt = eng::Time::FrameCount();
}

// Yields a whole routine instead of a wait. The copy into after happens once that routine has
// ended, and then reads 3: two yields and the ending step.
eng::Routine NestedThenStamp(std::shared_ptr<int> steps, std::shared_ptr<int> after) {
    co_yield tasktest::Frames(2, steps);
    *after = *steps;
}

class PendingOperation : public eng::AsyncOperation {};

class EnumerableActionOnHost : public tasktest::TaskTest {};

TEST_F(EnumerableActionOnHost, ParallelSubRoutinesAreSteppedAtEveryStepWhateverTheyWaitFor) {
    auto endless = std::make_shared<int>(0);
    struct Case {
        const char* what;
        eng::WaitValue wait;
    };
    Case cases[] = {
        {"game seconds", eng::Seconds{2}},
        {"real seconds", eng::RealSeconds{2}},
        {"another routine", factory->StartRoutine(FramesMaker(-1, endless))},
        {"an engine request", eng::AsyncOperationPtr(std::make_shared<PendingOperation>())},
    };
    for (Case& c : cases) {
        auto resumedAt = std::make_shared<int>(-1);
        const int start = eng::Time::FrameCount();
        // A lambda's call operator is const, so a wait captured directly could not be moved out;
        // the shared pointer allows it. The maker is good for one call only, as the wait is gone
        // after that.
        factory->StartRoutine(EnumerableAction::Parallelize(
            {[resumedAt, wait = std::make_shared<eng::WaitValue>(std::move(c.wait))] {
                return StampAfter(std::move(*wait), resumedAt);
            }}));
        engine.RunFrames(1);
        EXPECT_EQ(*resumedAt - start, 1) << c.what << " is not waited for";
    }

    auto frames = std::make_shared<int>(0);
    auto nestedSteps = std::make_shared<int>(0), afterNested = std::make_shared<int>(0);
    factory->StartRoutine(EnumerableAction::Parallelize({
        FramesMaker(3, frames),
        [nestedSteps, afterNested] { return NestedThenStamp(nestedSteps, afterNested); },
    }));
    // Starting took step 1 of both sub-routines and this frame takes step 2, hence 2 in each
    // counter.
    engine.RunFrames(1);
    EXPECT_EQ(*frames, 2) << "a routine waiting for frames is stepped at every step";
    EXPECT_EQ(*nestedSteps, 2) << "a nested routine runs in place of its parent";
    engine.RunFrames(2);
    EXPECT_EQ(*afterNested, 3);
}

TEST(EnumerableActionCreate, PredicatesActionsAndNull) {
    int calls = 0;
    // The callable's return type decides what Create makes of it: bool is polled once a step until
    // true, void runs once and ends in that same step. Here calls 1 and 2 give false and yield,
    // and call 3 ends the run.
    auto predicate = EnumerableAction::Create([&calls] { return ++calls == 3; });
    EXPECT_EQ(StepsToEnd(predicate->Run()), 3);  // yields twice
    EXPECT_EQ(predicate->Name(), "");

    int ran = 0;
    auto action = EnumerableAction::Create([&ran] { ++ran; });
    EXPECT_EQ(StepsToEnd(action->Run()), 1);
    EXPECT_EQ(ran, 1);

    std::vector<int> order;
    // Each action is followed by a yield, the last one included, so two actions take three steps.
    eng::Routine actions =
        EnumerableAction::FromActions({[&] { order.push_back(1); }, [&] { order.push_back(2); }});
    EXPECT_TRUE(actions.MoveNext());
    EXPECT_EQ(order, (std::vector<int>{1}));
    EXPECT_TRUE(actions.MoveNext());
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    EXPECT_FALSE(actions.MoveNext());

    const auto& null = EnumerableAction::Null();
    EXPECT_EQ(null->Name(), "NullAction");
    EXPECT_EQ(null->EstimateProgress(1), 1.0f);
    EXPECT_EQ(StepsToEnd(null->Run()), 1);
    EXPECT_EQ(null, EnumerableAction::Null());
}

TEST(EnumerableActionCreate, ProgressEstimatesAndNames) {
    auto estimated = EnumerableAction::Create(FramesMaker(1), 10, "ten");
    EXPECT_EQ(estimated->Name(), "ten");
    EXPECT_FLOAT_EQ(estimated->EstimateProgress(5), 0.5f);
    EXPECT_FLOAT_EQ(estimated->EstimateProgress(20), 2.0f) << "not capped";
    EXPECT_LT(EnumerableAction::Create(FramesMaker(1))->EstimateProgress(5), 1e-6f);
    EXPECT_EQ(EnumerableAction::Create(
                  FramesMaker(1), [] { return 1; }, 3)
                  ->Name(),
              "<unkonwn>");
    EXPECT_EQ(EnumerableAction::Create(FramesMaker(1), [] { return 1; })->Name(), "");
}

TEST(EnumerableActionCreate, ResultIsTakenWhenTheRunEndsAndReachesEveryHandler) {
    int value = 0;
    auto action = EnumerableAction::Create(
        FramesMaker(1), [&value] { return value; }, 2, "result");
    std::vector<std::string> seen;
    action->SubscribeResultSet([&seen](const int& r) { seen.push_back("a" + std::to_string(r)); });
    eng::Routine run =
        action->Run([&seen](const int& r) { seen.push_back("b" + std::to_string(r)); });
    // value is 1 during the run and 7 at its end; only 7 reaches the handlers, so the getter is
    // not read early.
    value = 1;
    EXPECT_TRUE(run.MoveNext());
    EXPECT_TRUE(seen.empty());
    value = 7;
    EXPECT_FALSE(run.MoveNext());
    EXPECT_EQ(seen, (std::vector<std::string>{"a7", "b7"}));

    // A handler given to Run stays subscribed: the second run reaches both.
    eng::Routine again =
        action->Run([&seen](const int& r) { seen.push_back("c" + std::to_string(r)); });
    StepsToEnd(std::move(again));
    EXPECT_EQ(seen, (std::vector<std::string>{"a7", "b7", "a7", "b7", "c7"}));

    int untyped = 0;
    auto plain = EnumerableAction::Create(FramesMaker(0));
    // Run subscribes the handler as soon as it is called, although the routine it hands back is
    // dropped here without a step.
    plain->Run([&untyped] { ++untyped; });
    StepsToEnd(plain->Run());
    EXPECT_EQ(untyped, 1) << "the first run was never stepped, so only the second one ended";
}

// The co_yield makes this a coroutine, so the throw comes out of the second MoveNext and not out
// of the call.
eng::Routine ThrowAtSecondStep() {
    co_yield eng::NextFrame{};
    throw std::runtime_error("step failed");
}

TEST(EnumerableActionCreate, FailuresReachWhoeverStepsTheRoutine) {
    eng::Routine serial =
        EnumerableAction::Serialize({FramesMaker(0), [] { return ThrowAtSecondStep(); }})();
    EXPECT_TRUE(serial.MoveNext());
    EXPECT_THROW(serial.MoveNext(), std::runtime_error);

    // This lambda has no co_yield and is a plain function, so it throws while Run is asking it for
    // the routine. The return type is spelled out because a body that only throws would deduce
    // void.
    auto failing = EnumerableAction::Create(
        RoutineMaker([]() -> eng::Routine { throw std::logic_error("no routine"); }));
    EXPECT_THROW(failing->Run(), std::logic_error);
}

}  // namespace

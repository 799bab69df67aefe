// Stepped requests, groups of them and load holders, over stand-in requests whose outcome each
// test chooses.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/test/ConsoleCapture.h"
#include "kit/resources/GroupLoadRequest.h"
#include "kit/resources/LoadHolder.h"
#include "kit/resources/LoadRequest.h"
#include "kit/resources/ResourceDebug.h"

namespace kit::test {
namespace {

// Finishes at its `steps`-th step; fails without an error of its own when `fails`.
class StubRequest : public LoadRequest {
public:
    // Keep steps at 1 or more, since RequestProgress divides by it.
    explicit StubRequest(int steps = 1, bool fails = false) : steps_(steps), fails_(fails) {}
    int ticks = 0;
    int finishes = 0;
    bool aborted = false;
    // Only sets the flag. The request can still be stepped to its end, which lets a test deliver a
    // completion after the abort.
    void Abort() override { aborted = true; }

protected:
    float RequestProgress() const override { return static_cast<float>(ticks) / steps_; }
    // Counts first, then compares: with two steps the first tick gives 1 >= 2, false, and the
    // second 2 >= 2, true.
    bool LoadTick() override { return ++ticks >= steps_; }
    bool LoadFinish() override {
        // Counted so that a test can tell a finish that ran twice from one that ran once.
        ++finishes;
        return !fails_;
    }

private:
    int steps_;
    bool fails_;
};

// A holder whose answers the test sets through public fields, and which counts the requests it
// makes and the completions it accepts.
class StubHolder : public LoadHolder<StubRequest> {
public:
    bool syncSupported = true;
    bool unloadSucceeds = true;
    int created = 0;
    int received = 0;

protected:
    bool IsSyncLoadSupported() const override { return syncSupported; }
    bool LoadProcess() override { return true; }
    bool UnloadProcess() override { return unloadSucceeds; }
    std::shared_ptr<StubRequest> CreateLoadRequest() override {
        ++created;
        // Two steps, so the holder is still loading until a test drives the request to its end.
        return std::make_shared<StubRequest>(2);
    }
    void OnLoadRequestReceived(StubRequest&) override { ++received; }
};

class Requests : public ::testing::Test {
protected:
    // The tests count lines of the resource log, so it is forced on for each of them and off again
    // afterwards.
    Requests() { ResourceDebug::SetForcedOn(true); }
    ~Requests() override { ResourceDebug::SetForcedOn(false); }

    // Steps until finished; the number of steps taken.
    static int Drive(LoadRequest& request) {
        // Starts at 1 because the call that returns false is a step as well: a request of two
        // steps returns true, then false, and gives 2. A request that never finishes would keep
        // this looping.
        int steps = 1;
        while (request.Step()) ++steps;
        return steps;
    }

    eng::test::ConsoleCapture console;
};

TEST_F(Requests, AStepThatFinishesRaisesTheHandlersOnceAndAFinishedRequestStaysFinished) {
    StubRequest request(2, true);
    int raised = 0;
    request.AddOnCompleted([&](LoadRequest& finished) {
        EXPECT_EQ(&finished, &request);
        ++raised;
    });
    // Removed again before the first step; if it is raised all the same, the test fails.
    const int removed = request.AddOnCompleted([&](LoadRequest&) { ADD_FAILURE() << "removed"; });
    request.RemoveOnCompleted(removed);

    EXPECT_TRUE(request.Step());
    EXPECT_FALSE(request.IsDone());
    EXPECT_FLOAT_EQ(request.Progress(), 0.5f);
    EXPECT_FALSE(request.Step());
    EXPECT_TRUE(request.IsDone());
    EXPECT_FLOAT_EQ(request.Progress(), 1.0f);
    // The stub sets no text of its own, so this one comes from the base class when LoadFinish
    // returns false.
    EXPECT_EQ(request.Error(), "load finish [failed].");
    EXPECT_EQ(raised, 1);

    // Stepped again: nothing runs, nothing is counted twice.
    EXPECT_FALSE(request.Step());
    EXPECT_EQ(request.ticks, 2);
    EXPECT_EQ(request.finishes, 1);
    EXPECT_EQ(raised, 1);

    // A handler added after the end runs at once.
    int late = 0;
    request.AddOnCompleted([&](LoadRequest&) { ++late; });
    EXPECT_EQ(late, 1);
}

TEST_F(Requests, AGroupRunsItsItemsInTurnAndListsTheFailedOnes) {
    std::vector<std::shared_ptr<StubRequest>> made;
    const std::vector<int> items{1, 2, 3};
    GroupLoadRequest<int> group(items, [&](const int& item) {
        made.push_back(std::make_shared<StubRequest>(2, item == 2));
        return made.back();
    });
    ASSERT_EQ(made.size(), 1u) << "the first request comes with the group";
    EXPECT_FLOAT_EQ(group.Progress(), 0.0f);
    EXPECT_TRUE(group.Step());
    // The first of three items is half done: 0.5 / 3, about 0.17.
    EXPECT_FLOAT_EQ(group.Progress(), 0.5f / 3);

    const int steps = Drive(group);
    EXPECT_EQ(made.size(), 3u);
    // Three items of two steps and the finishing one make seven, and the first was taken before
    // Drive.
    EXPECT_EQ(steps, 6) << "two steps per item, then one to finish";
    // The number is the item's index from zero, so the failing item 2 is listed as 1. The items
    // that succeed add no line, and the one after the failure still runs.
    EXPECT_EQ(group.Error(), "1: error [load finish [failed].].\n");
    EXPECT_TRUE(group.IsDone());
}

TEST_F(Requests, AGroupWithNothingToRunFinishesAtItsFirstStep) {
    struct Case {
        const char* what;
        std::vector<int> items;
        int skips;
    };
    const Case cases[] = {{"no items", {}, 0}, {"every item gives none", {1, 2, 3}, 3}};
    for (const Case& c : cases) {
        console.Clear();
        // A null from the factory means there is nothing to load for that item; it is skipped and
        // logged, not counted as an error.
        GroupLoadRequest<int> group(c.items, [](const int&) { return nullptr; });
        EXPECT_FLOAT_EQ(group.Progress(), 1.0f) << c.what;
        EXPECT_FALSE(group.Step()) << c.what;
        EXPECT_TRUE(group.Error().empty()) << c.what;
        EXPECT_EQ(console.Count("maybe already loaded, skipped ..."), c.skips) << c.what;
    }
}

TEST_F(Requests, AnAbortedGroupDropsItsRequestAndFinishesAtItsNextStep) {
    // Five steps keep it unfinished when the group is aborted. The factory would hand out the same
    // request for item 2, so a group that went on would return true from its next step.
    auto inner = std::make_shared<StubRequest>(5);
    GroupLoadRequest<int> group({1, 2}, [&](const int&) { return inner; });
    EXPECT_TRUE(group.Step());
    group.Abort();
    EXPECT_TRUE(inner->aborted);
    EXPECT_FALSE(group.Step());
    EXPECT_TRUE(group.Error().empty());
}

TEST_F(Requests, AHolderLoadsAtOnceWhereItsKindAllows) {
    StubHolder holder;
    EXPECT_TRUE(holder.Load());
    EXPECT_TRUE(holder.IsLoaded());
    // Null here means there is nothing left to load, so a caller must not take it for a failure.
    EXPECT_EQ(holder.LoadAsync(), nullptr) << "loaded already";

    StubHolder asyncOnly;
    asyncOnly.syncSupported = false;
    EXPECT_FALSE(asyncOnly.Load());
    EXPECT_EQ(console.Count("->Load: synchronous load is NOT supported. "), 1);
}

TEST_F(Requests, OneLoadGivesEveryCallerTheSameRequest) {
    StubHolder holder;
    const auto first = holder.LoadAsync();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(holder.LoadAsync(), first);
    EXPECT_EQ(holder.created, 1);
    EXPECT_TRUE(holder.IsLoading());
    // A synchronous load does not overtake the pending request: it is refused and logged.
    EXPECT_FALSE(holder.Load());
    EXPECT_EQ(console.Count("->Load: async request is loading. "), 1);

    // Stepping the request is enough; the holder learns of the end without being called by the
    // test.
    Drive(*first);
    EXPECT_TRUE(holder.IsLoaded());
    EXPECT_FALSE(holder.IsLoading());
    EXPECT_EQ(holder.received, 1);
}

TEST_F(Requests, AnUnloadWhileLoadingAbortsAndTheLateCompletionIsIgnored) {
    StubHolder holder;
    const auto request = holder.LoadAsync();
    holder.Unload();
    EXPECT_TRUE(request->aborted);
    EXPECT_FALSE(holder.IsLoading());
    // The test still holds the request, so it can run to a successful end after the holder has let
    // go of it. That end must not turn the holder to loaded.
    Drive(*request);
    EXPECT_FALSE(holder.IsLoaded());
    EXPECT_EQ(holder.received, 0);

    // A new load makes a new request.
    const auto again = holder.LoadAsync();
    // The old request is still alive here, so the new one cannot share its address and the
    // comparison is sound.
    EXPECT_NE(again, request);
    Drive(*again);
    EXPECT_TRUE(holder.IsLoaded());
}

TEST_F(Requests, AFailedRequestLeavesTheHolderNotLoaded) {
    class FailingHolder : public StubHolder {
    protected:
        std::shared_ptr<StubRequest> CreateLoadRequest() override {
            return std::make_shared<StubRequest>(1, true);
        }
    } holder;
    // The temporary pointer lives until the end of the full expression, which covers the whole
    // Drive call.
    Drive(*holder.LoadAsync());
    EXPECT_FALSE(holder.IsLoaded());
    EXPECT_FALSE(holder.IsLoading());
}

TEST_F(Requests, AHolderStillReferencedStaysLoaded) {
    StubHolder holder;
    ASSERT_TRUE(holder.Load());
    // An UnloadProcess that returns false leaves the holder loaded, and a later Unload can try
    // again.
    holder.unloadSucceeds = false;
    holder.Unload();
    EXPECT_TRUE(holder.IsLoaded());
    holder.unloadSucceeds = true;
    holder.Unload();
    EXPECT_FALSE(holder.IsLoaded());
}

}  // namespace
}  // namespace kit::test

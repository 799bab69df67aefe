/*
 * Checks promises: handlers run when a promise settles, Then returns a further promise for the
 * outcome of its handler, and a rejection passes along the chain until a handler takes it. The
 * tests attach handlers that write to a log or a variable, settle with Resolve or Reject and
 * compare the result. Nothing is waited for, since the handlers have run by the time the settling
 * call returns.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/test/ConsoleCapture.h"
#include "platform/ioc/Promise.h"

namespace {

using Log = std::vector<std::string>;

TEST(PromiseTest, HandlersRunInAttachmentOrderAndAtOnceWhenSettled) {
    Log log;
    ioc::Promise<int> promise;
    promise.Then([&](int v) { log.push_back("first " + std::to_string(v)); });
    promise.Done([&](int v) { log.push_back("second " + std::to_string(v)); });
    promise.Finally([&] { log.push_back("finally"); });
    EXPECT_TRUE(log.empty());
    promise.Resolve(4);
    promise.Resolve(5);  // the first settle wins
    promise.Reject("late");
    promise.Then([&](int v) { log.push_back("settled then attached " + std::to_string(v)); });
    EXPECT_EQ(log, (Log{"first 4", "second 4", "finally", "settled then attached 4"}));
    EXPECT_TRUE(promise.IsResolved());
}

TEST(PromiseTest, AHandlerAttachedWhileSettlingRunsAfterTheEarlierOnes) {
    Log log;
    ioc::Promise<int> promise;
    promise.Then([&](int) {
        log.push_back("first");
        // Attached while Resolve is still going through the handlers: it must not jump ahead of
        // "second", although the promise already has its value, and must not be lost.
        promise.Then([&](int) { log.push_back("attached by first"); });
    });
    promise.Then([&](int) { log.push_back("second"); });
    promise.Resolve(1);
    EXPECT_EQ(log, (Log{"first", "second", "attached by first"}));
}

TEST(PromiseTest, ThenChainsValuesPromisesAndNothing) {
    Log log;
    ioc::Promise<int> source;
    ioc::Promise<std::string> inner;
    // 21 becomes 42 in the first handler. The second returns a promise, so the rest of the chain
    // waits until that one settles and then receives its string.
    source.Then([](int v) { return v * 2; })
        .Then([&](int v) {
            log.push_back("doubled " + std::to_string(v));
            // Returned by value, so the copy has to share its state with inner for the later
            // Resolve to reach the chain.
            return inner;
        })
        .Then([&](const std::string& s) { log.push_back("inner " + s); })
        .Then([&] { log.push_back("done"); });
    source.Resolve(21);
    EXPECT_EQ(log, (Log{"doubled 42"}));
    inner.Resolve("ok");
    EXPECT_EQ(log, (Log{"doubled 42", "inner ok", "done"}));
}

TEST(PromiseTest, RejectionsTravelToTheNextHandler) {
    Log log;
    ioc::Promise<> source;
    // The rejection skips the first handler and is taken by the second argument of the next Then.
    // From there the chain goes on as resolved, so the throwing handler is reached, and its
    // exception becomes a new rejection for Catch.
    source.Then([&] { log.push_back("skipped"); })
        .Then([&] { log.push_back("skipped too"); },
              [&](std::exception_ptr e) { log.push_back("handled " + ioc::Describe(e)); })
        .Then([] { throw std::runtime_error("thrown in a handler"); })
        .Catch([&](const std::exception& e) { log.push_back(std::string("caught ") + e.what()); })
        .Finally([&] { log.push_back("finally"); });
    source.Reject("no network");
    EXPECT_EQ(log, (Log{"handled no network", "caught thrown in a handler", "finally"}));
}

TEST(PromiseTest, AllGathersValuesInOrderOrTheFirstRejection) {
    std::vector<ioc::Promise<int>> parts(3);
    std::vector<int> values;
    ioc::Promise<int>::All(parts).Then([&](const std::vector<int>& v) { values = v; });
    // The parts settle as 3, 1, 2, but the values must follow their positions and arrive only when
    // the last part is in.
    parts[2].Resolve(3);
    parts[0].Resolve(1);
    EXPECT_TRUE(values.empty());
    parts[1].Resolve(2);
    EXPECT_EQ(values, (std::vector<int>{1, 2, 3}));

    std::vector<ioc::Promise<>> steps(2);
    std::string error;
    ioc::Promise<>::All(steps).Catch([&](std::exception_ptr e) { error = ioc::Describe(e); });
    steps[1].Reject("second failed");
    // Changes nothing: the combined promise was settled by steps[1], the first to be rejected in
    // time, not in position.
    steps[0].Reject("first failed later");
    EXPECT_EQ(error, "second failed");

    bool empty = false;
    // With nothing to wait for, the result is already resolved and the handler runs within Then.
    ioc::Promise<>::All({}).Then([&] { empty = true; });
    EXPECT_TRUE(empty);
}

TEST(PromiseTest, AnUnhandledRejectionIsLoggedOnceAsAWarning) {
    eng::test::ConsoleCapture console;
    {
        ioc::Promise<int> pending;  // never settles: legal and silent
        ioc::Promise<int> chained;
        chained.Then([](int) {}).Then([] {});  // the end of the chain is the one unhandled
        chained.Reject("lost");
        ioc::Promise<int> handled;
        // Rejected before any handler is attached; the Catch that follows, while the promise still
        // exists, is early enough to keep it silent.
        handled.Reject("seen");
        handled.Catch([](std::exception_ptr) {});
    }
    // Read after the block, so that reports made when the promises end are included.
    EXPECT_EQ(console.Texts(eng::LogKind::Warning), (Log{"Unhandled promise rejection: lost"}));
}

}  // namespace

/*
 * Posts named actions to a dispatcher and compares the "name@frame" entries they leave in one
 * shared list, which shows the order and the frame of each run together. Posted actions wait for
 * the passes that RunFrames drives, so the cases post first and then let frames go by.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "TaskFixture.h"
#include "kernel/tasks/FrameDispatcher.h"

namespace {

using foundation::CoreLogger;

class FrameDispatcherTest : public tasktest::TaskTest {
protected:
    FrameDispatcherTest() {
        dispatcher = eng::SceneObject::Create("dispatch")->AddComponent<kernel::FrameDispatcher>();
    }
    // The frame number is read when the action runs, not when it is built here; the name is copied
    // because the action outlives this call.
    std::function<void()> Record(std::string name) {
        return
            [this, name] { ran.push_back(name + "@" + std::to_string(eng::Time::FrameCount())); };
    }

    kernel::FrameDispatcher* dispatcher = nullptr;
    std::vector<std::string> ran;
};

TEST_F(FrameDispatcherTest, EntriesRunAfterTheirFrameCountdownInTheOrderTheyCameIn) {
    EXPECT_EQ(Lines(CoreLogger::Severity::Debug),
              (std::vector<std::string>{"Tasks:dispatcher dispatch starting up!"}));
    dispatcher->Post(Record("a"), 3);
    dispatcher->Post(Record("b"), 1);
    dispatcher->Post(Record("c"), 1);
    dispatcher->Post(Record("zero"), 0);  // a countdown of 0 or less runs at the next pass
    dispatcher->Post(Record("negative"), -2);
    // The inner entry is posted during the pass of frame 1 with a countdown of 1, so it runs in
    // frame 2 and not in the pass under way.
    dispatcher->Post([this] { dispatcher->Post(Record("posted in a pass"), 1); }, 1);
    engine.RunFrames(4);
    EXPECT_EQ(ran, (std::vector<std::string>{"b@1", "c@1", "zero@1", "negative@1",
                                             "posted in a pass@2", "a@3"}));
    engine.RunFrames(3);
    EXPECT_EQ(ran.size(), 6u) << "every entry ran once and left the list";
}

TEST_F(FrameDispatcherTest, ActionsPerIterationLimitsWhatAPassTakesIn) {
    dispatcher->actionsPerIteration = 2;
    for (const char* name : {"1", "2", "3", "4", "5"}) dispatcher->Post(Record(name), 1);
    // Five entries at two a pass: frames 1 and 2 take two each, frame 3 the last one.
    engine.RunFrames(4);
    EXPECT_EQ(ran, (std::vector<std::string>{"1@1", "2@1", "3@2", "4@2", "5@3"}));

    // A limit of 0 takes in nothing; it does not mean unlimited.
    dispatcher->actionsPerIteration = 0;
    dispatcher->Post(Record("held"), 1);
    engine.RunFrames(2);
    EXPECT_EQ(ran.size(), 5u);
}

TEST_F(FrameDispatcherTest, AThrowingActionIsLoggedAndTheOthersStillRun) {
    dispatcher->Post([] { throw std::runtime_error("oops"); }, 1);
    dispatcher->Post(Record("after"), 1);
    engine.RunFrames(2);
    EXPECT_EQ(ran, (std::vector<std::string>{"after@1"}));
    EXPECT_EQ(Lines(CoreLogger::Severity::Error),
              (std::vector<std::string>{"Tasks:Error in Dispatcher Action: oops\n Stack Trace:"}));
}

TEST_F(FrameDispatcherTest, HostsRunNoLoopButSendRunsAtOnce) {
    // A plain RoutineFactory does not run the posted action in any of these frames, while Send
    // calls its action before returning, still in frame 0.
    auto* host = eng::SceneObject::Create("plain host")->AddComponent<kernel::RoutineFactory>();
    host->Post(Record("posted"), 1);
    host->Send(Record("sent"));
    engine.RunFrames(3);
    EXPECT_EQ(ran, (std::vector<std::string>{"sent@0"}));

    eng::SceneObject::Destroy(dispatcher->Owner());
    engine.RunFrames(1);
    EXPECT_EQ(log.Count("dispatcher dispatch going down"), 1);
}

}  // namespace

/*
 * Drives the scene manager through scene switches on a test engine and checks the order of its
 * events, its log lines and its pending load. One handler per scene event turns what the manager
 * reports into text in a shared list. The tests start loads by SwitchScene or through a loader
 * task, step frames until the load is over, and then compare the list, the active scene and the
 * log. Where the old scene has an exit, the load waits for it, so a test either finishes the exit
 * by hand or lets the time-out pass. Several tests end by checking that no handler is left on the
 * kernel's level-loaded event.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "SceneFixture.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "kernel/app/IApplicationEvents.h"
#include "presentation/scenes/SceneController.h"
#include "presentation/scenes/SceneFadeOutIn.h"
#include "presentation/scenes/SceneLoaderTask.h"

namespace presentation::test {
namespace {

using kernel::SceneEvent;

class SceneManagerTest : public SceneFixture {
protected:
    SceneManagerTest() {
        for (SceneEvent event :
             {SceneEvent::SceneRequested, SceneEvent::SceneLoaded, SceneEvent::TransitionOutStarted,
              SceneEvent::TransitionOutEnded, SceneEvent::TransitionInStarted,
              SceneEvent::TransitionInEnded, SceneEvent::SceneLoadStarted}) {
            // The event is captured by value, because the loop variable is gone by the time a
            // handler runs.
            manager->AddHandler(event, [this, event](const std::string& name) {
                heard.push_back(Name(event) + " " + name);
            });
        }
    }
    static std::string Name(SceneEvent event) {
        switch (event) {
            case SceneEvent::SceneRequested:
                return "requested";
            case SceneEvent::SceneLoadStarted:
                return "load started";
            case SceneEvent::SceneLoaded:
                return "loaded";
            case SceneEvent::TransitionOutStarted:
                return "out started";
            case SceneEvent::TransitionOutEnded:
                return "out ended";
            case SceneEvent::TransitionInStarted:
                return "in started";
            case SceneEvent::TransitionInEnded:
                return "in ended";
        }
        // With no default case a compiler can warn about an event without a text; this return is
        // reached for a value that matches none of the cases.
        return "";
    }
    // Tells whether something still listens to the kernel's level-loaded event, which shows if a
    // finished load took its own handler off again.
    bool LevelLoadedHeard() { return kernel->ApplicationEvents().LevelLoaded().HasHandlers(); }

    std::vector<std::string> heard;
};

TEST_F(SceneManagerTest, TheKernelResolvesTheFullManagerFromItsObject) {
    // The cast makes both sides interface pointers, as the address of a base part may differ from
    // that of the full object.
    EXPECT_EQ(kernel->SceneManager().Get(), static_cast<kernel::ISceneManager*>(manager));
    EXPECT_EQ(manager->MapScene("Next"), "SceneB");
    EXPECT_EQ(manager->MapScene("SceneA"), "SceneA");  // no entry: the name itself
}

TEST_F(SceneManagerTest, ASceneWithoutControllerLoadsAtOnceAndTheUnusedCopyGoesAfterTheLoad) {
    Enter("Plain");
    manager->SwitchScene("Later");
    EXPECT_TRUE(log.Contains("requested scene Later (mapped to Plain)"));
    // The kernel answers as controller: the copy sits under it and is never activated.
    eng::SceneObject* copy = eng::World::Current().FindByName("Fade");
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Parent(), kernel->Owner());
    ASSERT_TRUE(RunUntil([&] { return !manager->PendingLoad(); }, 10));
    // The events carry the mapped name: the request for "Later" is heard as "Plain". No "out" or
    // "in" entry appears, since the transition copy was never activated.
    EXPECT_EQ(heard, (std::vector<std::string>{"requested Plain", "loaded Plain"}));
    // The copy is still there when the pending load clears, so one more frame has to pass before
    // it can be missed.
    engine.RunFrames(1);
    EXPECT_EQ(eng::World::Current().FindByName("Fade"), nullptr);
    EXPECT_TRUE(manager->Transitions().empty());
    EXPECT_FALSE(LevelLoadedHeard());
}

TEST_F(SceneManagerTest, ARequestForTheSceneBeingLoadedEndsAtOnceAsDone) {
    Enter("SceneA");
    // The entry is finished first so that the switch waits on SceneA's exit alone. That keeps
    // SceneB pending while the second loader is started.
    Find<TestEntry>()->Finish();
    engine.RunFrames(3);
    manager->SwitchScene("Next");
    auto second = manager->GetLoader("SceneB", nullptr, {});
    // Preset to an ending the test does not expect, so that Done below proves the callback ran. No
    // frame is stepped in between, so it ran inside Start.
    kernel::TaskEnding ending = kernel::TaskEnding::Cancelled;
    second->Start([&](kernel::TaskEnding e) { ending = e; }, kernel::kNoTimeout);
    EXPECT_EQ(second->State(), kernel::TaskState::Done);
    EXPECT_EQ(ending, kernel::TaskEnding::Done);
    EXPECT_TRUE(log.Contains("loading scene SceneB: pending request for the same scene (SceneB)"));
    EXPECT_EQ(manager->PendingLoad(), std::optional<std::string>("SceneB"));
    Find<TestExit>()->Finish();
    ASSERT_TRUE(RunUntil([&] { return !manager->PendingLoad(); }, 200));
    EXPECT_EQ(ActiveScene(), "SceneB");
    // Every way out leaves the kernel's level-loaded event, the early one too (the task is
    // still held here).
    EXPECT_FALSE(LevelLoadedHeard());
}

TEST_F(SceneManagerTest, ASceneTheEngineDoesNotKnowFailsItsLoadAndIsNeverReportedLoaded) {
    for (bool async : {true, false}) {
        SCOPED_TRACE(async ? "asynchronous" : "synchronous");
        Enter("Plain");
        // Both passes share the list and the log, so entries of the first pass would otherwise
        // count in the second.
        heard.clear();
        log.Clear();
        manager->asyncLoading = async;
        auto loader = manager->GetLoader("Nowhere", nullptr, {});
        // Stays empty until the callback runs, which separates a task that has not ended from one
        // that ended in failure.
        std::optional<kernel::TaskEnding> ending;
        loader->Start([&](kernel::TaskEnding e) { ending = e; }, kernel::kNoTimeout);
        ASSERT_TRUE(RunUntil([&] { return ending.has_value(); }, 200));
        EXPECT_FALSE(kernel::TaskEndingExtensions::IsOk(*ending));
        EXPECT_EQ(std::count(heard.begin(), heard.end(), "loaded Nowhere"), 0);
        EXPECT_EQ(ActiveScene(), "Plain");
        EXPECT_TRUE(
            log.Contains("scene Nowhere was not loaded: the engine knows no scene of that name"));
        EXPECT_FALSE(manager->PendingLoad());
        EXPECT_FALSE(LevelLoadedHeard());
    }
}

// Three requests are made without a frame in between. Each loader waits on the one just before it,
// not on the first, so the loads form a chain, and the pending name is that of the newest request.
TEST_F(SceneManagerTest, QuickRequestsQueueEachBehindTheOneItReplaced) {
    Enter("Plain");
    manager->SwitchScene("SceneA");
    manager->SwitchScene("SceneB");
    manager->SwitchScene("Plain");
    EXPECT_TRUE(log.Contains("loading scene SceneB: waiting on loader loading scene SceneA..."));
    EXPECT_TRUE(log.Contains("loading scene Plain: waiting on loader loading scene SceneB..."));
    EXPECT_EQ(manager->PendingLoad(), std::optional<std::string>("Plain"));
    // SceneA's controller waits for its entry; its exit holds SceneB's load until the time-out.
    ASSERT_TRUE(RunUntil([&] { return !manager->PendingLoad(); }, 600));
    EXPECT_EQ(ActiveScene(), "Plain");
    std::vector<std::string> loads;
    for (const auto& h : heard) {
        // The prefix "loaded" leaves out the "load started" entries, which part from it at the
        // fifth character.
        if (h.starts_with("loaded")) loads.push_back(h);
    }
    // A replaced request is not dropped: all three scenes load, in the order they were asked for.
    EXPECT_EQ(loads, (std::vector<std::string>{"loaded SceneA", "loaded SceneB", "loaded Plain"}));
    EXPECT_FALSE(LevelLoadedHeard());
}

TEST_F(SceneManagerTest, AnExitThatNeverEndsHoldsTheLoadForTheUnloadTimeOutInRealTime) {
    Enter("SceneA");
    // The entry is finished but the exit is left open for the rest of the test, so it is the
    // time-out that lets the load go on.
    Find<TestEntry>()->Finish();
    engine.RunFrames(3);
    eng::Time::SetTimeScale(0.25f);  // the wait is in real seconds, whatever the time scale
    const float start = eng::Time::RealTimeSinceStartup();
    manager->SwitchScene("SceneB");
    ASSERT_TRUE(RunUntil([] { return ActiveScene() == "SceneB"; }, 400));
    eng::Time::SetTimeScale(1);
    // Counted in game time, 5 s at a scale of 0.25 would take 20 real seconds, far outside the
    // tolerance of 0.2.
    EXPECT_NEAR(eng::Time::RealTimeSinceStartup() - start, 5.0f, 0.2f);
    EXPECT_TRUE(log.Contains("scene SceneA received SceneClosing without being ready!"));
    // The fade was activated with the other exits and survives the load.
    EXPECT_NE(Find<SceneFadeOutIn>(), nullptr);
}

TEST_F(SceneManagerTest, TheAdditiveLoaderIsAnUnstartedReplacingLoad) {
    Enter("Plain");
    auto task = manager->GetAdditiveLoader("Extra", nullptr, {});
    EXPECT_TRUE(log.Contains("additive scene loading is a currently unsupported action"));
    EXPECT_EQ(task->State(), kernel::TaskState::Ready);
    EXPECT_EQ(task->Name(), "loading scene Extra");
    // Until this call the loader stays in the Ready state; asking for it starts nothing.
    task->Start(kernel::kNoTimeout);
    // Cancelling a running load just logs a line; the task still goes on to Done.
    task->Cancel();
    EXPECT_TRUE(log.Contains("cancel requested on loading of scene Extra, but is not supported!"));
    ASSERT_TRUE(RunUntil([&] { return task->State() == kernel::TaskState::Done; }, 20));
    EXPECT_EQ(ActiveScene(), "Extra");
    // A count of one shows that "Extra" took the place of "Plain" instead of joining it.
    EXPECT_EQ(eng::SceneManager::SceneCount(), 1);
}

}  // namespace
}  // namespace presentation::test

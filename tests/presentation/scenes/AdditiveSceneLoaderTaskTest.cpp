/*
 * Checks a task that loads a scene beside the active one, with or without a fade. The load is held
 * until the delay is over and the transition has covered the screen; then the scene appears, the
 * listed objects are removed and the task ends after the fade in. While it loads, the manager
 * keeps the scene's name as the pending load, which decides how a second request for the same
 * scene ends. The tests start in the Plain scene, call Start and run frames.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "SceneFixture.h"
#include "engine/ObjectTemplate.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "presentation/scenes/AdditiveSceneLoaderTask.h"
#include "presentation/scenes/SceneFadeOutIn.h"

namespace presentation::test {
namespace {

class AdditiveSceneLoaderTaskTest : public SceneFixture {
protected:
    AdditiveSceneLoaderTaskTest() { Enter("Plain"); }

    std::shared_ptr<AdditiveSceneLoaderTask> Make(
        const char* scene, bool withTransition,
        std::vector<eng::Ref<eng::SceneObject>> removals = {}) {
        // A null template means that the scene appears without any transition.
        auto fade = withTransition ? eng::Resources::Load<eng::ObjectTemplate>("Transitions/Fade")
                                   : nullptr;
        return std::make_shared<AdditiveSceneLoaderTask>(*manager, scene, 0.9f, fade,
                                                         std::move(removals), 1.0f);
    }
    // The ending is kept in the fixture, so a task started later overwrites the ending of an
    // earlier one.
    void Start(const std::shared_ptr<AdditiveSceneLoaderTask>& task) {
        task->Start([this](kernel::TaskEnding e) { ending = e; }, kernel::kNoTimeout);
    }

    // Tasks are started with kNoTimeout, so Timeout here stands for "not ended yet".
    kernel::TaskEnding ending = kernel::TaskEnding::Timeout;
};

TEST_F(AdditiveSceneLoaderTaskTest,
       TheSceneAppearsUnderTheTransitionAfterTheDelayAndTheRemovalsGo) {
    eng::SceneObject* thing = eng::World::Current().FindByName("Thing");
    // Thing belongs to the scene that stays loaded, so it would not go away unless the task
    // removed it.
    auto task = Make("Extra", true, {thing});
    Start(task);
    EXPECT_EQ(task->Name(), "additive load scene Extra");
    EXPECT_EQ(manager->PendingLoad(), std::optional<std::string>("Extra"));
    engine.RunFrames(2);
    EXPECT_EQ(task->Progress(), 1.0f);  // held at the watermark
    EXPECT_EQ(eng::World::Current().FindByName("ExtraRoot"), nullptr);

    engine.RunSeconds(0.9f);  // the delay, in game time
    // No fade after 0.9 s, but one 0.2 s later: the two checks enclose the delay from both sides.
    EXPECT_EQ(Find<SceneFadeOutIn>(), nullptr);
    engine.RunSeconds(0.2f);
    auto* fade = Find<SceneFadeOutIn>();
    ASSERT_NE(fade, nullptr);
    // The scene must not appear while the fade is still going out, or the player would see it pop
    // in.
    EXPECT_EQ(fade->CurrentStage(), SceneTransition::Stage::Out);
    EXPECT_EQ(eng::World::Current().FindByName("ExtraRoot"), nullptr);  // still held

    ASSERT_TRUE(
        RunUntil([] { return eng::World::Current().FindByName("ExtraRoot") != nullptr; }, 30));
    EXPECT_EQ(eng::SceneManager::SceneCount(), 2);
    EXPECT_EQ(ActiveScene(), "Plain");  // added beside, not replacing
    engine.RunFrames(1);
    EXPECT_EQ(eng::World::Current().FindByName("Thing"), nullptr);
    EXPECT_EQ(fade->CurrentStage(), SceneTransition::Stage::In);
    // The scene is there, but the task runs on until the fade in has ended.
    EXPECT_EQ(task->State(), kernel::TaskState::Started);

    ASSERT_TRUE(RunUntil([&] { return task->State() == kernel::TaskState::Done; }, 60));
    EXPECT_EQ(ending, kernel::TaskEnding::Done);
    EXPECT_FALSE(manager->PendingLoad());
    EXPECT_TRUE(log.Contains("additive load of scene Extra has invoked done"));
}

TEST_F(AdditiveSceneLoaderTaskTest, CancellingWhileHeldGivesUpTheLoadAndThePendingMark) {
    auto task = Make("Extra", false);
    Start(task);
    // Cancelled before a frame has run, so the load is given up while it is still held.
    task->Cancel();
    engine.RunFrames(1);
    EXPECT_EQ(ending, kernel::TaskEnding::Cancelled);
    EXPECT_FALSE(manager->PendingLoad());
    // The engine's load is given up: later loads are not held behind it, and it never appears.
    eng::SceneManager::LoadScene("Boot");
    engine.RunFrames(2);
    EXPECT_EQ(ActiveScene(), "Boot");
    engine.RunFrames(5);
    EXPECT_EQ(eng::World::Current().FindByName("ExtraRoot"), nullptr);
    // A later request for the same scene loads it.
    auto again = Make("Extra", false);
    // If the pending mark were still set, this request would end Done without loading, which is
    // why the scene itself is looked for below.
    Start(again);
    ASSERT_TRUE(RunUntil([&] { return again->State() == kernel::TaskState::Done; }, 100));
    EXPECT_EQ(ending, kernel::TaskEnding::Done);
    EXPECT_NE(eng::World::Current().FindByName("ExtraRoot"), nullptr);
}

TEST_F(AdditiveSceneLoaderTaskTest, ARequestForThePendingSceneEndsDoneAndLoadsNothing) {
    auto first = Make("Extra", false);
    Start(first);
    auto second = Make("Extra", false);
    kernel::TaskEnding secondEnding = kernel::TaskEnding::Timeout;
    second->Start([&](kernel::TaskEnding e) { secondEnding = e; }, kernel::kNoTimeout);
    // Ends inside Start, before a frame has run, because the first task has already marked Extra
    // as pending.
    EXPECT_EQ(secondEnding, kernel::TaskEnding::Done);
    ASSERT_TRUE(RunUntil([&] { return first->State() == kernel::TaskState::Done; }, 100));
    // Plain and a single Extra make 2; a second load of Extra would make 3.
    EXPECT_EQ(eng::SceneManager::SceneCount(), 2);  // one copy of the scene
}

}  // namespace
}  // namespace presentation::test

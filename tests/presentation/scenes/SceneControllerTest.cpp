/*
 * Follows a SceneController from its start step through waiting on entries, running and unloading,
 * with a recording back-key service on the kernel object. Tests load a scene through the fixture,
 * which leaves the controller made but not started, so they can still change its fields or finish
 * its entries. Frame counts noted by the started callback then show exactly when the scene began.
 */
#include <gtest/gtest.h>

#include <vector>

#include "SceneFixture.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/Texture2D.h"
#include "kernel/interfaces/IBackButtonService.h"
#include "kernel/services/IServiceResolver.h"
#include "kernel/services/null/NullService.h"
#include "meta/Registry.h"
#include "meta/TypeBuilder.h"
#include "presentation/scenes/AssetPreloader.h"
#include "presentation/scenes/SceneController.h"

namespace presentation::test {
namespace {

// The kernel's back-key service, noting who listens and whether the default action ran.
class BackKeys : public eng::Behaviour, public kernel::IBackButtonService {
public:
    std::vector<kernel::IBackButtonListener*> listeners;
    int defaultActions = 0;
    std::shared_ptr<kernel::ITask<>> GetInitializer(kernel::IServiceResolver& resolver) override {
        return resolver.TaskFactory().FromEnumerableAction(&kernel::NullService::Init);
    }
    void AddListener(kernel::IBackButtonListener* listener) override {
        listeners.push_back(listener);
    }
    void RemoveListener(kernel::IBackButtonListener* listener) override {
        std::erase(listeners, listener);
    }
    void DefaultBackButtonAction() override { ++defaultActions; }
};

class SceneControllerTest : public SceneFixture {
protected:
    // The hook runs inside the base constructor, before this class's members exist, so it must not
    // store into `keys`; the body looks the component up afterwards. The type is registered before
    // the component is added.
    SceneControllerTest()
        : SceneFixture(true, [](eng::SceneObject& root) {
              meta::Registry::Global()
                  .Type<BackKeys>("test::BackKeys")
                  .Base<eng::Behaviour>()
                  .Implements<kernel::IBackButtonService, kernel::IService>();
              root.AddComponent<BackKeys>();
          }) {
        keys = kernel->Owner()->GetComponent<BackKeys>();
    }

    // Loads the scene; its controller exists, its start step runs in the next frame.
    SceneController* Load(const std::string& scene) {
        eng::SceneManager::LoadScene(scene);
        engine.RunFrames(1);
        auto* controller = Find<SceneController>();
        if (controller) {
            // Subscribing here comes before the start step, so the callback cannot miss the start.
            controller->SubscribeSceneStarted(
                [this] { startedAt.push_back(eng::Time::FrameCount()); });
        }
        return controller;
    }

    BackKeys* keys = nullptr;
    std::vector<int> startedAt;
};

TEST_F(SceneControllerTest, WithoutEntriesTheSceneStartsOneFrameAfterItsStartStep) {
    SceneController* controller = Load("SceneB");
    ASSERT_NE(controller, nullptr);
    engine.RunFrames(1);  // the start step
    ASSERT_TRUE(controller->HasStarted());
    const int startFrame = eng::Time::FrameCount();
    EXPECT_TRUE(startedAt.empty());
    engine.RunFrames(3);
    // With start step s the callback fires at s + 1, and the single element also proves that it
    // fired once.
    EXPECT_EQ(startedAt, std::vector<int>{startFrame + 1});
    EXPECT_TRUE(controller->ReadyToRun());
    // The engine's scene name stands in for an empty `sceneName`.
    EXPECT_EQ(controller->SceneName(), "SceneB");
    EXPECT_TRUE(log.Contains("scene SceneB Starting Init with 0 scene entries"));
    ASSERT_EQ(keys->listeners.size(), 1u);
    EXPECT_EQ(keys->listeners[0], controller);
}

// With the start step in frame s, two more frames pass, Finish is called after s + 2, the wait
// sees it in s + 3 and the scene starts in s + 4.
TEST_F(SceneControllerTest, AnEntryKeepsTheSceneWaitingUntilItIsDoneAndThenOneFrameMore) {
    SceneController* controller = Load("SceneA");
    engine.RunFrames(1);
    const int startFrame = eng::Time::FrameCount();
    auto* late = eng::SceneObject::Create("Late")->AddComponent<TestEntry>();
    EXPECT_FALSE(controller->AddEntry(late));  // refused while the entries are waited on
    engine.RunFrames(2);
    Find<TestEntry>()->Finish();  // seen in the third frame after the start step
    engine.RunFrames(3);
    EXPECT_EQ(startedAt, std::vector<int>{startFrame + 4});
    EXPECT_TRUE(log.Contains("scene SceneA Starting Init with 1 scene entries"));
    EXPECT_FALSE(late->Done());  // never waited for
}

TEST_F(SceneControllerTest, EntriesStillOpenAfterTenSecondsAreNamedOnceAndTheWaitGoesOn) {
    SceneController* controller = Load("SceneA");
    // Stops half a second short of the limit, so a warning given too early would show up here.
    engine.RunSeconds(9.5f);
    EXPECT_FALSE(log.Contains("has waited"));
    engine.RunSeconds(20);
    // By now 29.5 seconds have passed; a count of 1 rules out a repeat at 20 seconds. The line
    // ends in the name of the object that holds the open entry.
    EXPECT_EQ(log.Count("scene SceneA has waited 10 seconds for its entries: Entry"), 1);
    EXPECT_FALSE(controller->ReadyToRun());
    Find<TestEntry>()->Finish();
    engine.RunFrames(2);
    EXPECT_TRUE(controller->ReadyToRun());
}

TEST_F(SceneControllerTest, WithHandleBackButtonOffTheControllerNeverTakesTheKey) {
    SceneController* controller = Load("SceneB");
    // Set before the start step, since the controller registers as a listener while it starts.
    controller->handleBackButton = false;
    engine.RunFrames(3);
    ASSERT_TRUE(controller->ReadyToRun());
    EXPECT_TRUE(keys->listeners.empty());
}

TEST_F(SceneControllerTest, TheBackKeyQuitsThroughTheDefaultActionAndTheExitsGiveItUp) {
    SceneController* controller = Load("SceneA");
    // Finishing the entry before the start step lets three frames suffice to reach the running
    // state.
    Find<TestEntry>()->Finish();
    engine.RunFrames(3);
    ASSERT_EQ(keys->listeners.size(), 1u);
    EXPECT_TRUE(controller->HandleBackButtonPress());
    EXPECT_EQ(keys->defaultActions, 1);

    // Unloading starts here: the key is released and the exits are activated within the call
    // itself, without a frame in between.
    controller->PrepareToUnload();
    EXPECT_TRUE(keys->listeners.empty());
    EXPECT_TRUE(Find<TestExit>()->activated);
    EXPECT_FALSE(controller->AddExit(nullptr));  // refused while the exits run
    controller->OnSceneClosing();
    EXPECT_TRUE(log.Contains("scene SceneA received SceneClosing without being ready!"));
    // Frames alone do not complete the unload; it waits for the exit to report that it is done.
    engine.RunFrames(3);
    EXPECT_FALSE(controller->ReadyToUnload());
    Find<TestExit>()->Finish();
    engine.RunFrames(3);
    EXPECT_TRUE(controller->ReadyToUnload());
    controller->OnSceneClosing();
    EXPECT_TRUE(log.Contains("scene SceneA received SceneClosing"));
    EXPECT_TRUE(log.Contains("scene SceneA Starting Terminate with 1 exits"));
}

// Covers three states of the lookup: no controller, two at once, and none again after both are
// gone. The kernel object fills in when there is none, so callers get a usable object instead of
// null.
TEST_F(SceneControllerTest, CurrentIsTheNewestControllerAndTheKernelWhenNoneIsAlive) {
    EXPECT_EQ(SceneController::Current()->SceneName(), "<Unknown>");
    SceneController* first = Load("SceneB");
    EXPECT_EQ(SceneController::Current(), first);
    auto* second = eng::SceneObject::Create("Second")->AddComponent<SceneController>();
    EXPECT_EQ(SceneController::Current(), second);
    EXPECT_TRUE(log.Contains("scene controller with name SceneB already active!"));

    eng::SceneObject::Destroy(second->Owner());
    // Loading a scene without a controller removes the first one along with SceneB.
    eng::SceneManager::LoadScene("Plain");
    engine.RunFrames(2);
    kernel::ISceneController* current = SceneController::Current();
    // The cast picks the kernel's ISceneController base, so both sides compare as the same pointer
    // type.
    EXPECT_EQ(current, static_cast<kernel::ISceneController*>(kernel));
    EXPECT_EQ(current->SceneName(), "<Unknown>");
    EXPECT_TRUE(current->ReadyToUnload());
    EXPECT_FALSE(current->AddExit(nullptr));
}

TEST_F(SceneControllerTest, ResourcesComeFromTheScenesPreloadersOnceItHasStarted) {
    SceneController* controller = Load("SceneB");
    auto* preloader =
        eng::SceneObject::Create("Preloader", controller->Owner())->AddComponent<AssetPreloader>();
    // The preloader is a child of the controller's object and gets its names before the start
    // step, so its loading is part of what the scene waits for.
    preloader->resourceNames = {"Transitions/Wipe"};
    EXPECT_EQ(controller->GetResource<eng::Material>("Transitions/Wipe"), nullptr);
    engine.RunFrames(4);
    ASSERT_TRUE(controller->ReadyToRun());
    EXPECT_TRUE(preloader->Done());
    EXPECT_NE(controller->GetResource<eng::Material>("Transitions/Wipe"), nullptr);
    // A lookup must match the type as well as the name: the wipe is a material, so asking for a
    // texture gives null.
    EXPECT_EQ(controller->GetResource<eng::Texture2D>("Transitions/Wipe"), nullptr);  // other type
    EXPECT_EQ(controller->GetResource<eng::Material>("Transitions/Missing"), nullptr);
}

}  // namespace
}  // namespace presentation::test

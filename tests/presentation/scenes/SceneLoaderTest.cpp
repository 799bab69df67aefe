/*
 * Runs the loading scene's SceneLoader and checks its hiding, its steps, its progress and its
 * request for the real scene. A spy takes the scene manager's place on the kernel object, records
 * what the loader asks for and returns a load that stays open until `release` is set. A second
 * fixture leaves the spy out, so that the load can end only by time-out. In both, the loader is
 * made in one frame and starts in the next, which leaves a gap for setting its fields.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SceneFixture.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "kernel/managers/SceneEvents.h"
#include "kernel/services/IServiceResolver.h"
#include "kernel/services/null/NullService.h"
#include "meta/Registry.h"
#include "meta/TypeBuilder.h"
#include "presentation/scenes/SceneLoader.h"

namespace presentation::test {
namespace {

// A scene manager that notes what the loading scene asks of it and hands out a load that ends
// when the test says so.
class SpyManager : public eng::Behaviour, public kernel::ISceneManager {
public:
    std::vector<std::string> requested;
    std::vector<eng::Ref<eng::SceneObject>> removals;
    // Real time of the latest request; -1 until there is one.
    float requestedAt = -1;
    bool release = false;

    std::shared_ptr<kernel::ITask<>> GetInitializer(kernel::IServiceResolver& resolver) override {
        return resolver.TaskFactory().FromEnumerableAction(&kernel::NullService::Init);
    }
    void SwitchScene(const std::string&, const kernel::PreloadActions&) override {}
    void SwitchScene(const std::string&) override {}
    int AddHandler(kernel::SceneEvent event, SceneHandler handler) override {
        return events_.Add(event, std::move(handler));
    }
    void RemoveHandler(kernel::SceneEvent event, int id) override { events_.Remove(event, id); }
    // Notes the request at the time of the call, not when the returned task runs. The task polls
    // `release` once per frame, so a test decides when the load ends.
    std::shared_ptr<kernel::ITask<>> GetAdditiveLoader(
        const std::string& sceneName, std::shared_ptr<eng::ObjectTemplate>,
        const std::vector<eng::Ref<eng::SceneObject>>& given) override {
        requested.push_back(sceneName);
        removals = given;
        requestedAt = eng::Time::RealTimeSinceStartup();
        // Its progress stays near 0: it cannot tell how long it takes.
        return kernel::TaskFactory::Application().FromEnumerableAction(
            [this] { return WaitForRelease(this); });
    }
    void QueueLoadAction(std::shared_ptr<kernel::ITask<>>) override {}
    const std::vector<std::shared_ptr<kernel::ITask<>>>& LoadActions() const override {
        return actions_;
    }
    std::optional<std::string> PendingLoad() const override { return std::nullopt; }
    std::vector<eng::Ref<eng::SceneObject>> Transitions() const override { return {}; }

private:
    // Static with the spy as a parameter: the coroutine keeps its own copy of the pointer and does
    // not depend on the lambda that started it. The spy itself must outlive the load.
    static eng::Routine WaitForRelease(SpyManager* spy) {
        while (!spy->release) co_yield eng::NextFrame{};
    }

    kernel::SceneEvents events_;
    std::vector<std::shared_ptr<kernel::ITask<>>> actions_;
};

void AddSpy(eng::SceneObject& root) {
    meta::Registry::Global()
        .Type<SpyManager>("test::SpyManager")
        .Base<eng::Behaviour>()
        .Implements<kernel::ISceneManager, kernel::IService>();
    root.AddComponent<SpyManager>();
}

class SceneLoaderTest : public SceneFixture {
protected:
    // Without the spy the hook is an empty function, which the base fixture skips, and the lookup
    // below yields null.
    explicit SceneLoaderTest(bool spy = true) : SceneFixture(false, spy ? &AddSpy : nullptr) {
        // The parameter hides the member of the same name, hence `this->`.
        this->spy = kernel->Owner()->GetComponent<SpyManager>();
    }
    // Loads the loading scene; the loader is made but starts in the next frame.
    SceneLoader* LoadLoading() {
        eng::SceneManager::LoadScene("Loading");
        engine.RunFrames(1);
        return Find<SceneLoader>();
    }
    // False for an object that does not exist as well as for a hidden one.
    static bool Shown(const char* name) {
        eng::SceneObject* object = eng::World::Current().FindByName(name);
        return object && object->ActiveSelf();
    }

    SpyManager* spy = nullptr;
};

// Two steps and the real load make three equal shares, so progress goes 0, 1/3, 2/3 and reaches 1
// only when the load ends.
TEST_F(SceneLoaderTest, StepsRunInTurnAndEachTakesItsShareOfTheProgress) {
    SceneLoader* loader = LoadLoading();
    engine.RunFrames(1);  // start: hides, then the first step
    EXPECT_FALSE(Shown("HideMe"));
    EXPECT_FALSE(Shown("Tagged"));
    EXPECT_EQ(loader->Progress(), 0.0f);
    std::vector<float> seen;
    float last = 0;
    for (int i = 0; i < 12; ++i) {
        engine.RunFrames(1);
        // Records changes only, so the frames a step spends waiting add no entries.
        if (loader->Progress() != last) seen.push_back(last = loader->Progress());
        // Stops at the request for the real scene, which follows the last step.
        if (!spy->requested.empty()) break;
    }
    ASSERT_GE(seen.size(), 2u);
    EXPECT_FLOAT_EQ(seen[0], 1.0f / 3);
    EXPECT_FLOAT_EQ(seen[1], 2.0f / 3);
    EXPECT_EQ(spy->requested, std::vector<std::string>{"Extra"});
    ASSERT_EQ(spy->removals.size(), 1u);
    // The reference by id has been resolved to the live object before it reaches the manager.
    EXPECT_EQ(spy->removals[0]->Name(), "Removed");
    EXPECT_TRUE(log.Contains("performed load action StepOne in"));
    EXPECT_TRUE(log.Contains("progress is 0.6666667 (2/3)"));

    engine.RunFrames(3);
    EXPECT_FLOAT_EQ(loader->Progress(), 2.0f / 3);  // the spy's load reports no progress
    spy->release = true;
    engine.RunFrames(2);
    EXPECT_EQ(loader->Progress(), 1.0f);
    EXPECT_TRUE(Shown("HideMe"));
    EXPECT_TRUE(Shown("Tagged"));
    EXPECT_TRUE(log.Contains("done proxy-loading of scene Extra"));
}

TEST_F(SceneLoaderTest,
       TheRealSceneIsAskedForNoEarlierThanTheMinimumTimeAndCleanupOffHandsNoRemovals) {
    SceneLoader* loader = LoadLoading();
    // Both fields are changed before the loader's start step, which comes in the next frame.
    loader->minimumTime = 3;
    loader->cleanup = false;
    const float start = eng::Time::RealTimeSinceStartup();
    ASSERT_TRUE(RunUntil([&] { return !spy->requested.empty(); }, 200));
    // The steps take 8 frames and a few for their hand-overs; the minimum time counts from
    // their end.
    EXPECT_GE(spy->requestedAt - start, 3.0f + 8.0f / 30);
    EXPECT_LE(spy->requestedAt - start, 3.0f + 12.0f / 30);
    EXPECT_TRUE(spy->removals.empty());
}

TEST_F(SceneLoaderTest, AHiderThatDoesNotHideShowsNothingWhenItGoes) {
    Enter("Plain");
    auto* hider = eng::SceneObject::Create("Hider")->AddComponent<ObjectHider>();
    hider->deactivateByName = {"Thing"};
    hider->deactivate = false;
    hider->reactivate = true;
    engine.RunFrames(1);
    EXPECT_TRUE(Shown("Thing"));
    // The match is still listed although nothing was hidden.
    EXPECT_EQ(hider->GetDeactivations().size(), 1u);
    eng::SceneObject* thing = eng::World::Current().FindByName("Thing");
    // Hidden by hand, so that a hider wrongly reactivating its matches on destruction would be
    // noticed.
    thing->SetActive(false);
    eng::SceneObject::Destroy(hider->Owner());
    engine.RunFrames(1);
    EXPECT_FALSE(thing->ActiveSelf());  // nothing shown
}

class SceneLoaderOnEngineManagerTest : public SceneLoaderTest {
protected:
    SceneLoaderOnEngineManagerTest() : SceneLoaderTest(false) {}
};

// The plain manager's additive load stays held, so the load ends only by the loader's time-out.
TEST_F(SceneLoaderOnEngineManagerTest, TheLoadFailsAfterItsTimeOutAndTheHiddenObjectsComeBack) {
    SceneLoader* loader = LoadLoading();
    // The checks at 9.5 and 11 seconds enclose the time-out from both sides.
    engine.RunSeconds(9.5f);
    EXPECT_FALSE(log.Contains("failed to load scene Extra!"));
    EXPECT_FALSE(Shown("HideMe"));
    engine.RunSeconds(1.5f);
    EXPECT_TRUE(log.Contains("failed to load scene Extra!"));
    // Progress runs to its end on failure too, so a full bar does not prove that the scene was
    // loaded.
    EXPECT_EQ(loader->Progress(), 1.0f);
    EXPECT_TRUE(Shown("HideMe"));
    EXPECT_TRUE(Shown("Tagged"));
    EXPECT_EQ(ActiveScene(), "Loading");
}

}  // namespace
}  // namespace presentation::test

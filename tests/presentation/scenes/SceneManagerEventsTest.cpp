/*
 * Checks how SceneManagerEvents turns scene manager and application events into injected signals,
 * crash-tool breadcrumbs and a template instance per scene. The fixture starts a kernel with or
 * without a full scene manager, binds the signals, attaches its recording listeners and only then
 * requests the events object, whose first request hooks it up. Tests switch scenes through the
 * kernel's manager and compare what the listeners noted.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/World.h"
#include "engine/test/TestContent.h"
#include "kernel/managers/SceneEvents.h"
#include "kernel/services/IServiceResolver.h"
#include "kernel/services/null/NullService.h"
#include "meta/Registry.h"
#include "meta/TypeBuilder.h"
#include "presentation/PresentationFixture.h"
#include "presentation/scenes/SceneManagerEvents.h"

namespace presentation::test {
namespace {

// A scene manager on the kernel object that, like the full one, raises "scene loaded" after
// each engine load it asks for.
class FullSceneManager : public eng::Behaviour, public kernel::ISceneManager {
public:
    std::shared_ptr<kernel::ITask<>> GetInitializer(kernel::IServiceResolver& resolver) override {
        return resolver.TaskFactory().FromEnumerableAction(&kernel::NullService::Init);
    }
    // Preload actions are ignored; both overloads end in the same plain load.
    void SwitchScene(const std::string& newScene, const kernel::PreloadActions&) override {
        SwitchScene(newScene);
    }
    void SwitchScene(const std::string& newScene) override {
        eng::SceneManager::LoadScene(newScene);
        // Remembered until Tick finds this scene active, which is what tells a finished load from
        // one still under way.
        pending_ = newScene;
    }
    // The load takes effect at the end of the frame; the manager reports it in the next.
    void Tick() override {
        const eng::Scene* active = eng::SceneManager::GetActiveScene();
        // Returns early when nothing is pending, when no scene is active, or when the old scene is
        // still the active one. After SwitchScene("Map") from CoverPage, for example, the names
        // differ until the load has taken effect.
        if (pending_.empty() || !active || active->Name() != pending_) return;
        events_.Raise(kernel::SceneEvent::SceneLoaded, pending_);
        // Cleared so that later frames do not report the same load again.
        pending_.clear();
    }
    int AddHandler(kernel::SceneEvent event, SceneHandler handler) override {
        return events_.Add(event, std::move(handler));
    }
    void RemoveHandler(kernel::SceneEvent event, int id) override { events_.Remove(event, id); }
    std::shared_ptr<kernel::ITask<>> GetAdditiveLoader(
        const std::string&, std::shared_ptr<eng::ObjectTemplate>,
        const std::vector<eng::Ref<eng::SceneObject>>&) override {
        // No load is offered here, so a caller would get a null task.
        return nullptr;
    }
    const std::vector<std::shared_ptr<kernel::ITask<>>>& LoadActions() const override {
        return actions_;
    }
    std::optional<std::string> PendingLoad() const override { return std::nullopt; }
    void QueueLoadAction(std::shared_ptr<kernel::ITask<>> task) override {
        actions_.push_back(std::move(task));
    }
    std::vector<eng::Ref<eng::SceneObject>> Transitions() const override { return {}; }

private:
    kernel::SceneEvents events_;
    std::vector<std::shared_ptr<kernel::ITask<>>> actions_;
    std::string pending_;
};

class CrumbTray : public kernel::ICrashTools {
public:
    std::vector<std::string> crumbs;
    // Keeps the crumbs in order, so a test can compare the whole sequence.
    void AddBreadCrumb(const std::string& crumb) override { crumbs.push_back(crumb); }
    void ClearAllBreadCrumbs() override { crumbs.clear(); }
};

// With `fullManager` the kernel object carries the full scene manager, else the kernel keeps its
// plain one. The scene events are made as the start sequence makes them: on first request.
class SceneManagerEventsTest : public PresentationFixture {
protected:
    // The folder is passed to the base before any member of this class exists, which is why Folder
    // is static. By the time the body runs the members are initialised, so its lambdas may store
    // into `full`, `loaded` and the counters.
    explicit SceneManagerEventsTest(bool fullManager = true)
        : PresentationFixture(false, Folder()) {
        meta::Registry::Global()
            .Type<FullSceneManager>("test::FullSceneManager")
            .Base<eng::Behaviour>()
            .Implements<kernel::ISceneManager, kernel::IService>();
        StartKernel([&](eng::SceneObject& root) {
            // Without the full manager `full` stays null, so only tests of this fixture's default
            // form may use it.
            if (fullManager) full = root.AddComponent<FullSceneManager>();
        });
        ioc::InjectionBinder& binder = Main().Injection();
        binder.Bind<SceneLoadedSignal>().ToSingleton().CrossContext();
        binder.Bind<kernel::FirstSceneLoadedSignal>().ToSingleton().CrossContext();
        binder.Bind<kernel::GamePausedSignal>().ToSingleton().CrossContext();
        binder.Bind<kernel::GameQuitSignal>().ToSingleton().CrossContext();
        // Binds the very object the fixture holds, so the tests can read the crumbs directly.
        binder.Bind<kernel::ICrashTools>().ToValue(crumbs).CrossContext();
        binder.Bind<SceneManagerEvents>().ToSingleton().CrossContext();
        binder.GetInstance<SceneLoadedSignal>()->AddListener(
            [this](const std::string& n) { loaded.push_back(n); });
        binder.GetInstance<kernel::FirstSceneLoadedSignal>()->AddListener(
            [this](const std::string& n) { first.push_back(n); });
        binder.GetInstance<kernel::GamePausedSignal>()->AddListener([this] { ++paused; });
        binder.GetInstance<kernel::GameQuitSignal>()->AddListener([this] { ++quit; });
        // Requested last: its bindings must be in place first, and the listeners above are then
        // already attached to the signals it sends.
        events = binder.GetInstance<SceneManagerEvents>();
    }
    // The engine's quit at its end still reaches the signals.
    ~SceneManagerEventsTest() override {
        // The listeners capture `this` and write to vectors and counters that are destroyed before
        // the base class shuts down. Left attached, they would write into dead members.
        ioc::InjectionBinder& binder = Main().Injection();
        binder.GetInstance<SceneLoadedSignal>()->RemoveAllListeners();
        binder.GetInstance<kernel::FirstSceneLoadedSignal>()->RemoveAllListeners();
        binder.GetInstance<kernel::GamePausedSignal>()->RemoveAllListeners();
        binder.GetInstance<kernel::GameQuitSignal>()->RemoveAllListeners();
    }

    static std::filesystem::path Folder() {
        static eng::test::TestContent content;
        // The static flag makes the files get written on the first call only; later fixtures reuse
        // the folder.
        static const bool written = [] {
            content.Write("build.json", R"({"scenes": ["Boot", "CoverPage", "Map"]})");
            for (const char* name : {"Boot", "CoverPage", "Map"}) {
                content.Write(std::string("Scenes/") + name + ".scene.json", R"({"objects": []})");
            }
            // An empty object is enough, since the test looks for it only by its name.
            content.Write("Resources/Debug/OnSceneUnloadCrashToolsImpl.tmpl.json",
                          R"({"name": "CrashTools"})");
            return true;
        }();
        (void)written;
        return content.Path();
    }

    void Switch(const std::string& scene) {
        kernel->SceneManager()->SwitchScene(scene);
        // The load takes effect at the end of a frame and the full manager reports it in a later
        // one, so a single frame would be too short.
        engine.RunFrames(3);
    }

    std::shared_ptr<CrumbTray> crumbs = std::make_shared<CrumbTray>();
    FullSceneManager* full = nullptr;
    SceneManagerEvents* events = nullptr;
    std::vector<std::string> loaded, first;
    int paused = 0, quit = 0;
};

// A second request must return the same object without another Init line, which holds because the
// binding is a singleton.
TEST_F(SceneManagerEventsTest, InitLogsAndHooksOnItsFirstRequest) {
    EXPECT_EQ(console.Count("SceneManagerEvents: Init"), 1);
    EXPECT_EQ(kernel->SceneManager().Get(), static_cast<kernel::ISceneManager*>(full));
    EXPECT_EQ(Main().Injection().GetInstance<SceneManagerEvents>(), events);
    EXPECT_EQ(console.Count("SceneManagerEvents: Init"), 1);
}

// The context root relays the full manager's "scene loaded" to the same signal, so every switch
// is heard twice there; the first scene is announced once.
TEST_F(SceneManagerEventsTest,
       EachSwitchSendsSceneLoadedTwiceAndOnlyTheFirstSendsFirstSceneLoaded) {
    auto relay = Main().Injection().GetInstance<SceneLoadedSignal>();
    // Stands in for the context root's relay. Each load then reaches the signal by two routes, so
    // two switches give four entries in `loaded`.
    full->AddHandler(kernel::SceneEvent::SceneLoaded,
                     [relay](const std::string& n) { relay->Dispatch(n); });
    Switch("CoverPage");
    Switch("Map");
    EXPECT_EQ(loaded, (std::vector<std::string>{"CoverPage", "CoverPage", "Map", "Map"}));
    EXPECT_EQ(first, std::vector<std::string>{"CoverPage"});
    // One crumb per load, although the signal is heard twice: crumbs follow the manager's event,
    // not the signal. The crumb for the first scene comes after the general one.
    EXPECT_EQ(crumbs->crumbs, (std::vector<std::string>{"On scene loaded: CoverPage",
                                                        "On FIRST scene loaded: CoverPage",
                                                        "On scene loaded: Map"}));
}

TEST_F(SceneManagerEventsTest, PauseAndQuitBecomeTheirSignals) {
    kernel->OnAppPaused(true);
    // Resuming must not count as a pause, so the counter stays at 1.
    kernel->OnAppPaused(false);
    EXPECT_EQ(paused, 1);
    EXPECT_EQ(quit, 0);
    kernel->OnAppQuit();
    EXPECT_EQ(quit, 1);
}

TEST_F(SceneManagerEventsTest, TheCrashToolsTemplateIsMadeInEveryLoadedScene) {
    for (const char* scene : {"CoverPage", "Map"}) {
        Switch(scene);
        const eng::SceneObject* made = eng::World::Current().FindByName("CrashTools");
        ASSERT_NE(made, nullptr) << scene;
        // An instance that does not survive loads goes away with its scene, so the one found in
        // Map is a new one and not CoverPage's.
        EXPECT_FALSE(made->SurvivesLoads()) << scene;
    }
}

// Runs the same setup with the kernel's own manager in place of the full one.
class PlainSceneManagerEventsTest : public SceneManagerEventsTest {
protected:
    PlainSceneManagerEventsTest() : SceneManagerEventsTest(false) {}
};

// No relay is attached here, so each switch adds a single entry to `loaded`. The first-scene
// signal stays silent even for CoverPage, so listeners cannot count on it with the plain manager.
TEST_F(PlainSceneManagerEventsTest, WithThePlainManagerEveryLoadIsHeardOnceAndNoFirstScene) {
    Switch("CoverPage");
    Switch("Map");
    EXPECT_EQ(loaded, (std::vector<std::string>{"CoverPage", "Map"}));
    EXPECT_TRUE(first.empty());
}

}  // namespace
}  // namespace presentation::test

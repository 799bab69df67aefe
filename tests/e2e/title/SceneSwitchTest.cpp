// A scene switch through the kernel's scene manager, in game time, from the shipped content with
// two scenes of its own: with the full SceneManager of the shipped kernel template (and a name
// mapping) and, for comparison, with the plain EngineSceneManager.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "app/Game.h"
#include "contexts/ContextRoot.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/test/ConsoleCapture.h"
#include "engine/test/TestContent.h"
#include "engine/test/TestEngine.h"
#include "foundation/test/LogCapture.h"
#include "kernel/app/GameApplication.h"
#include "kernel/signals/KernelSignals.h"
#include "meta/Json.h"
#include "meta/Registry.h"
#include "meta/TypeBuilder.h"
#include "presentation/PresentationSignals.h"
#include "presentation/scenes/SceneExit.h"
#include "presentation/scenes/SceneFadeOutIn.h"

namespace {

// Checks a scene switch step by step, in order and by frame. The fixture copies the shipped
// content, adds two scenes, and boots the game on the copy. Listeners on the context's signals and
// on the scene manager's events write into one journal of frame and text, from which the tests
// read both the sequence and the distances in frames. KernelTemplate has to run before Boot, which
// starts the game on the edited files; ListenToManager needs a booted game, as it asks the running
// application for its manager. SwitchExit is an exit the test finishes by hand, which holds the
// load back until then.
class SwitchExit : public presentation::SceneExit {
public:
    bool IsDone() const { return _done; }
    bool Activated() const { return _active; }
    void Finish() { _done = true; }
};

// A scene whose root view registers with the game context, which injects the bridge beneath.
std::string ControlledScene(const char* sceneName) {
    // The name is spliced between two raw strings, inside the quotes they leave open, and goes in
    // unescaped. It must not contain a quote or a backslash, or the JSON breaks.
    return std::string(R"({"objects": [{"name": "SceneRoot",
        "components": [{"type": "presentation::GameView"}],
        "children": [{"name": "Controller", "components": [
            {"type": "presentation::SceneController", "fields": {"sceneName": ")") +
           sceneName + R"("}},
            {"type": "presentation::SceneContextBridge"}],
          "children": [{"name": "Exit", "components": [{"type": "e2e::SwitchExit"}]}]}]}]})";
}

class SceneSwitchTest : public ::testing::Test {
protected:
    SceneSwitchTest() {
        // The registered name has to match the component type written in ControlledScene, through
        // which the scenes create the exit.
        meta::Registry::Global()
            .Type<SwitchExit>("e2e::SwitchExit")
            .Base<presentation::SceneExit>()
            .Implements<kernel::ISceneExit>();
        kernel::GameApplication::ResetStatics();
        // The copy comes first, so that the writes after it replace the shipped build list and
        // bootstrap scene instead of being overwritten by them.
        content.Mirror(GLIMMER_CONTENT_DIR);
        content.Write(
            "build.json",
            R"({"scenes": ["Startup", "Bootstrap", "CoverPage", "Empty", "SceneA", "SceneB"]})");
        content.Write("Scenes/Bootstrap.scene.json", R"({"objects": [{"name": "GameInitializer",
            "components": [{"type": "kernel::GameInitializer", "fields": {"openingScene": "SceneA"}}]}]})");
        content.Write("Scenes/SceneA.scene.json", ControlledScene("SceneA"));
        content.Write("Scenes/SceneB.scene.json", ControlledScene(""));
    }
    ~SceneSwitchTest() override {
        // The engine goes before the statics are reset and before the other members. The journal
        // is declared after the engine and would otherwise be destroyed first, while listeners
        // that write to it still exist.
        engine.reset();
        kernel::GameApplication::ResetStatics();
    }

    // The shipped kernel template, its scene manager given a mapping, or taken out.
    void KernelTemplate(bool fullManager) {
        const auto file = content.Path() / "Resources/Framework/Morvask_Application.tmpl.json";
        std::ifstream in(file);
        meta::Json kernelTemplate = meta::Json::parse(in);
        // A reference into the document, so the edits below are part of what dump() writes back.
        meta::Json& children = kernelTemplate["children"];
        for (auto it = children.begin(); it != children.end(); ++it) {
            if ((*it)["name"] != "SceneManager") continue;
            // The mapping turns a requested "Next" into "SceneB"; the first test switches by that
            // name to show that the lookup takes place.
            if (fullManager) {
                (*it)["components"][0]["fields"]["sceneMapping"] =
                    meta::Json::parse(R"([{"First": "Next", "Second": "SceneB"}])");
            } else {
                // Erasing invalidates the iterator, so the loop has to be left right after it,
                // which the break below does.
                children.erase(it);
            }
            break;
        }
        content.Write("Resources/Framework/Morvask_Application.tmpl.json", kernelTemplate.dump());
    }

    void Boot() {
        eng::EngineOptions options;
        options.contentPath = content.Path();
        engine.emplace(options);
        app::StartGame();
        // Waits for the root and its main context, since Main() follows both pointers without a
        // check.
        ASSERT_TRUE(engine->RunUntil([] { return Root() && Root()->MainContext(); }, 120));
        ioc::InjectionBinder& main = Main();
        // Nothing in the game hooks the context root's relays up; the test does, and binds the
        // signals the main context leaves unbound.
        Root()->HookupApplicationEvents();
        // These bindings have to stand before the Listen calls, which fetch an instance of each
        // signal. As singletons, the listener and the sender share one signal object.
        main.Bind<presentation::SceneTransitionOutStartedSignal>().ToSingleton().CrossContext();
        main.Bind<presentation::SceneTransitionOutEndedSignal>().ToSingleton().CrossContext();
        main.Bind<presentation::SceneTransitionInStartedSignal>().ToSingleton().CrossContext();
        main.Bind<presentation::SceneTransitionInEndedSignal>().ToSingleton().CrossContext();
        main.Bind<presentation::SceneLoadStartedSignal>().ToSingleton().CrossContext();
        Listen<presentation::SceneLoadStartedSignal>("signal load started");
        Listen<presentation::SceneTransitionOutStartedSignal>("signal out started");
        Listen<presentation::SceneTransitionOutEndedSignal>("signal out ended");
        Listen<presentation::SceneTransitionInStartedSignal>("signal in started");
        Listen<presentation::SceneTransitionInEndedSignal>("signal in ended");
        Listen<presentation::SceneLoadedSignal>("signal loaded");
        Listen<kernel::FirstSceneLoadedSignal>("signal first loaded");
        Listen<kernel::StartSceneSignal>("signal start scene");
    }
    template <class S>
    void Listen(const char* what) {
        // The pointer itself is captured, not a copy of the text, so it must outlive the listener;
        // the callers pass string literals. An entry reads "signal loaded SceneA".
        Main().GetInstance<S>()->AddListener(
            [this, what](const std::string& scene) { Note(std::string(what) + " " + scene); });
    }
    // The frame is read when the event arrives, which lets a test compare entries with frames it
    // noted itself.
    void Note(const std::string& what) { journal.push_back({eng::Time::FrameCount(), what}); }
    void ListenToManager() {
        auto manager = kernel::GameApplication::Instance()->SceneManager();
        using kernel::SceneEvent;
        const std::pair<SceneEvent, const char*> events[] = {
            {SceneEvent::SceneRequested, "requested"},
            {SceneEvent::TransitionOutStarted, "out started"},
            {SceneEvent::TransitionOutEnded, "out ended"},
            {SceneEvent::TransitionInStarted, "in started"},
            {SceneEvent::SceneLoaded, "loaded"},
            {SceneEvent::TransitionInEnded, "in ended"},
        };
        for (const auto& [event, what] : events) {
            // The init capture copies the pointer under a new name, because C++17 does not let a
            // lambda capture a structured binding directly.
            manager->AddHandler(event, [this, w = what](const std::string& scene) {
                Note(std::string(w) + " " + scene);
            });
        }
    }
    // Frame of the first entry with that text; -1 when there is none.
    int FrameOf(const std::string& what) const {
        // The first match wins. A text can occur twice, as "signal loaded SceneB" does in one
        // switch, and then the frame of the earlier entry is returned. Clearing the journal starts
        // the search anew.
        for (const auto& [frame, text] : journal) {
            if (text == what) return frame;
        }
        return -1;
    }
    std::vector<std::string> Texts() const {
        // Drops the frames but keeps the order and the duplicates, so a comparison with a list
        // also finds an event sent once too often.
        std::vector<std::string> texts;
        for (const auto& entry : journal) texts.push_back(entry.second);
        return texts;
    }
    static std::string Active() { return eng::SceneManager::GetActiveScene()->Name(); }
    static kernel::ContextRoot* Root() {
        // Looked up anew on each call and null until the root exists, which is why Boot tests it
        // before using it.
        return eng::World::Current().FindObjectOfType<kernel::ContextRoot>();
    }
    static ioc::InjectionBinder& Main() { return Root()->MainContext()->Injection(); }

    foundation::test::LoggerSandbox sandbox;
    eng::test::ConsoleCapture console;
    eng::test::TestContent content;
    std::optional<eng::test::TestEngine> engine;
    std::vector<std::pair<int, std::string>> journal;
};

TEST_F(SceneSwitchTest, ASwitchRunsTheFadeAroundTheLoadAndRelaysEachStepAtItsFrame) {
    KernelTemplate(true);
    Boot();
    // The opening scene came through the full manager: the first scene is announced once.
    ASSERT_TRUE(engine->RunUntil([&] { return FrameOf("signal start scene SceneA") >= 0; }, 200));
    EXPECT_EQ(Active(), "SceneA");
    // The engine's level-loaded event and the manager's "loaded", relayed, each send one.
    EXPECT_EQ(Texts(),
              (std::vector<std::string>{"signal loaded SceneA", "signal first loaded SceneA",
                                        "signal loaded SceneA", "signal start scene SceneA"}));
    EXPECT_TRUE(console.Contains("FirstSceneLoadedCommand - Scene name :SceneA"));
    // The fade object of the opening scene has to be gone first: the loop below looks for one by
    // type and could take the old one for the new. The journal is then emptied so that it holds
    // the switch alone.
    engine->RunUntil(
        [] {
            return eng::World::Current().FindObjectOfType<presentation::SceneFadeOutIn>() ==
                   nullptr;
        },
        10);
    journal.clear();

    ListenToManager();
    // A Ref reads as empty once its object is destroyed. The exit goes away with SceneA while the
    // loop below still tests it.
    const eng::Ref<SwitchExit> exit = eng::World::Current().FindObjectOfType<SwitchExit>();
    // Read before the call, as the request and the start of the out-phase are expected within the
    // same frame.
    const int requestFrame = eng::Time::FrameCount();
    kernel::GameApplication::Instance()->SceneManager()->SwitchScene("Next");
    EXPECT_TRUE(exit->Activated());
    int exitDone = -1, loadFrame = -1, copyGone = -1;
    // Run between frames: it finishes the exit when its time has come and notes the first frame at
    // which each milestone is seen. It returns true once the fade object has disappeared after the
    // in-phase.
    const auto step = [&] {
        // The exit is finished only after the out-phase has ended, and once, as IsDone() is true
        // afterwards. Finishing it here gives the load a known earliest frame.
        if (FrameOf("out ended SceneA") >= 0 && exit && !exit->IsDone()) {
            exit->Finish();
            exitDone = eng::Time::FrameCount();
        }
        if (loadFrame < 0 && Active() == "SceneB") loadFrame = eng::Time::FrameCount();
        // The end of the in-phase is required too, since before the switch has got that far a
        // missing fade object would prove nothing.
        if (copyGone < 0 && FrameOf("in ended SceneB") >= 0 &&
            !eng::World::Current().FindObjectOfType<presentation::SceneFadeOutIn>()) {
            copyGone = eng::Time::FrameCount();
        }
        return copyGone >= 0;
    };
    // The step comes before each frame, so it sees what the previous frame did. The limit of 200
    // frames ends the loop if the switch hangs, and copyGone then stays -1.
    for (int i = 0; i < 200 && !step(); ++i) engine->RunFrames(1);
    ASSERT_GE(copyGone, 0);

    // The context root's relays were added first, so each signal comes before the test's own
    // handler of the same event.
    const std::vector<std::string> expected = {
        "requested SceneB",
        "signal out started SceneA",
        "out started SceneA",
        "signal out ended SceneA",
        "out ended SceneA",
        "signal loaded SceneB",  // the engine's level-loaded event
        "signal in started SceneB",
        "in started SceneB",
        "signal loaded SceneB",  // relayed from the manager
        "loaded SceneB",
        "signal start scene SceneB",
        "signal in ended SceneB",
        "in ended SceneB",
    };
    EXPECT_EQ(Texts(), expected);
    EXPECT_EQ(FrameOf("out started SceneA"), requestFrame);
    // 15 frames for 0.5 s means 30 frames a second; the tolerance leaves one frame for where the
    // phase's end falls.
    EXPECT_NEAR(FrameOf("out ended SceneA") - requestFrame, 15, 1);  // 0.5 s of game time
    // The exit is told in the frame after the out-phase's end; the load follows its readiness.
    EXPECT_GT(loadFrame, exitDone);
    // With a load at frame 40, the in-phase starts at 40, "loaded" follows at 41 and the
    // start-scene signal at 42. The in-phase ends between 54 and 56, and the fade object is gone
    // one frame after that.
    EXPECT_EQ(FrameOf("in started SceneB"), loadFrame);
    EXPECT_EQ(FrameOf("loaded SceneB"), loadFrame + 1);
    EXPECT_EQ(FrameOf("signal start scene SceneB"), loadFrame + 2);
    EXPECT_NEAR(FrameOf("in ended SceneB") - loadFrame, 15, 1);
    EXPECT_EQ(copyGone, FrameOf("in ended SceneB") + 1);
    // Counted over the whole test: the command ran for SceneA, and the switch to SceneB must not
    // run it again.
    EXPECT_EQ(console.Count("FirstSceneLoadedCommand - Scene name"), 1);
}

TEST_F(SceneSwitchTest, ThePlainManagerRaisesNoSceneLoadedSoTheFirstSceneIsNeverAnnounced) {
    KernelTemplate(false);
    Boot();
    ASSERT_TRUE(engine->RunUntil([&] { return FrameOf("signal start scene SceneA") >= 0; }, 200));
    // Added only after SceneA has started, so the manager's own events appear in the journal from
    // the second scene on.
    ListenToManager();
    // The real scene name, as the mapping was written only into the template of the full manager.
    kernel::GameApplication::Instance()->SceneManager()->SwitchScene("SceneB");
    ASSERT_TRUE(engine->RunUntil([&] { return FrameOf("signal start scene SceneB") >= 0; }, 60));
    // Of the manager's six events only "requested" appears: no out-phase, no in-phase and no
    // "loaded". Each scene therefore has a single "signal loaded", where the full manager leads to
    // two.
    EXPECT_EQ(Texts(),
              (std::vector<std::string>{"signal load started SceneA", "signal loaded SceneA",
                                        "signal start scene SceneA", "requested SceneB",
                                        "signal load started SceneB", "signal loaded SceneB",
                                        "signal start scene SceneB"}));
    EXPECT_FALSE(console.Contains("FirstSceneLoadedCommand"));
}

}  // namespace

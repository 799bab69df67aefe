// Booting from build index 0 over content, as the program does.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/Game.h"
#include "contexts/ContextRoot.h"
#include "engine/App.h"
#include "engine/Prefs.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/World.h"
#include "engine/test/ConsoleCapture.h"
#include "engine/test/TestContent.h"
#include "engine/test/TestEngine.h"
#include "engine/ui/UiEventSystem.h"
#include "foundation/log/CoreLogger.h"
#include "foundation/test/LogCapture.h"
#include "kernel/CountingBackListener.h"
#include "kernel/app/GameApplication.h"
#include "kernel/app/GameInitializer.h"
#include "kernel/app/SplashScreen.h"
#include "kernel/managers/EngineAssetManager.h"
#include "kernel/managers/EngineSceneManager.h"
#include "kernel/modules/Module.h"
#include "kernel/services/null/NullPresentationServices.h"
#include "meta/Registry.h"
#include "meta/TypeBuilder.h"
#include "presentation/backkey/BackButtonService.h"

namespace {

// Boots the game from its first scene in a test engine and checks what start-up leaves behind: the
// order of its log lines, the active scene, the objects that outlive a load and the providers that
// were chosen. Some tests run the shipped content; others replace the kernel template and the
// bootstrap scene with JSON that names the fake types below. Those fakes must be registered before
// an engine loads the content, and they report through this list and splashQueue, which have to be
// emptied between runs. The fixture resets the kernel's static state before and after each test,
// so that none of it reaches the next one.
std::vector<std::string> initialised;

// A start-up module that notes its initialisation; it may fail, take game time, or report the
// contexts ready when it starts (the context root does that in the full game).
class BootModule : public kernel::Module {
public:
    bool fails = false;
    float seconds = 0;
    bool readiesContexts = false;
    template <class V>
    void Fields(V& v) {
        // The base fields have to be visited too: loadingStage, which the Module helper below
        // writes beside these three, is not among the names listed here.
        Module::Fields(v);
        v("fails", fails);
        v("seconds", seconds);
        v("readiesContexts", readiesContexts);
    }
    void StartModule() override {
        // The tests that swap the kernel template and then wait for CoverPage include one module
        // with this flag, since the children they list hold no context root to make the call.
        if (readiesContexts) kernel::GameApplication::Instance()->SetContextServicesInitDone(true);
    }

protected:
    // The name is noted after the wait and before the throw, so the list shows the order in which
    // the waits ended and still holds a module that fails. With zero seconds the yield is skipped
    // altogether.
    eng::Routine ModuleInitializer() override {
        if (seconds > 0) co_yield eng::Seconds{seconds};
        initialised.push_back(Owner()->Name());
        if (fails) throw std::runtime_error("boot module failed");
    }
};
// The subclasses add nothing but a type of their own. The start-up log names a module by its type,
// as in "located module EarlyModule", while the initialised list holds object names such as
// "early", so both can be checked apart.
class EarlyModule : public BootModule {};
class FailingModule : public BootModule {};
class StageZeroModule : public BootModule {};
class ReadyModule : public BootModule {};

class PreInit : public eng::Behaviour, public kernel::IApplicationPreInit {
public:
    bool succeeds = true;
    template <class V>
    void Fields(V& v) {
        v("succeeds", succeeds);
    }
    // Reports inside the call itself: a handler subscribed beforehand hears the outcome before
    // Init returns.
    void Init() override { done_.Raise(succeeds); }
    int SubscribeDone(std::function<void(bool)> handler) override {
        return done_.Subscribe(std::move(handler));
    }

private:
    kernel::Event<bool> done_;
};

// A pre-initialisation service that reports after some frames.
class SlowPreInit : public PreInit {
public:
    int frames = 0;
    template <class V>
    void Fields(V& v) {
        v("frames", frames);
    }
    // Only arms the countdown; the base Init, which raises the outcome, is put off until Tick
    // calls it.
    void Init() override { pending_ = true; }
    void Tick() override {
        // The old value is compared and then lowered, and only once Init has armed the countdown.
        // With frames at 3 the first three ticks see 3, 2 and 1 and wait; the fourth sees 0 and
        // reports. With 0 the first tick reports. Clearing the flag before the report keeps it to
        // one report for each Init.
        if (pending_ && frames-- <= 0) {
            pending_ = false;
            PreInit::Init();
        }
    }

private:
    bool pending_ = false;
};

// A splash screen that runs what it is given and reports Done once that has ended, or at its
// first frame when it finishes early.
std::vector<std::string> splashQueue;

class FakeSplash : public eng::Behaviour, public kernel::ISplashScreen {
public:
    bool finishEarly = false;
    template <class V>
    void Fields(V& v) {
        v("finishEarly", finishEarly);
    }
    // Starts the routine at once and keeps just the latest handle, so after several calls Done
    // follows the last routine given. The returned task is null: a caller learns of the end
    // through SubscribeDone or IsDone instead.
    std::shared_ptr<kernel::ITask<>> Enqueue(kernel::RoutineMaker routineFactory,
                                             std::string name) override {
        splashQueue.push_back(std::move(name));
        work_ = StartRoutine(routineFactory());
        return nullptr;
    }
    int SubscribeDone(std::function<void()> handler) override {
        return done_.Subscribe(std::move(handler));
    }
    bool IsDone() const override { return isDone_; }
    std::string ToString() const override { return "FakeSplash"; }
    void Tick() override {
        // The empty check keeps a splash that was given no work from counting as finished;
        // finishEarly passes over both checks. The flag is set before the event is raised, so a
        // handler that asks IsDone gets true, and later frames do not raise it again.
        if (!isDone_ && (finishEarly || (!work_.IsEmpty() && work_.IsDone()))) {
            isDone_ = true;
            done_.Raise();
        }
    }

private:
    kernel::Event<> done_;
    eng::RoutineHandle work_;
    bool isDone_ = false;
};

// The names given here are the ones the JSON below uses in its "type" entries, so the two must
// change together. The fixture calls this for each test against the one global registry, so the
// same types may be registered repeatedly in a process.
void RegisterBootTypes() {
    meta::Registry& r = meta::Registry::Global();
    r.Type<BootModule>("test::BootModule").Base<kernel::Module>();
    r.Type<EarlyModule>("test::EarlyModule").Base<BootModule>();
    r.Type<FailingModule>("test::FailingModule").Base<BootModule>();
    r.Type<StageZeroModule>("test::StageZeroModule").Base<BootModule>();
    r.Type<ReadyModule>("test::ReadyModule").Base<BootModule>();
    r.Type<PreInit>("test::PreInit")
        .Base<eng::Behaviour>()
        .Implements<kernel::IApplicationPreInit>();
    r.Type<SlowPreInit>("test::SlowPreInit")
        .Base<PreInit>()
        .Implements<kernel::IApplicationPreInit>();
    r.Type<FakeSplash>("test::FakeSplash")
        .Base<eng::Behaviour>()
        .Implements<kernel::ISplashScreen>();
}

// The shipped content with a kernel template of test modules (and, optionally, pre-init
// services under the initializer).
class BootContent {
public:
    // Both arguments are spliced into the JSON as they stand, so they must be complete lists such
    // as Children returns. The default "[]" gives an initializer without any children.
    explicit BootContent(const std::string& children,
                         const std::string& initializerChildren = "[]") {
        // The mirror comes first, so that the two writes after it replace the shipped template and
        // scene and not the other way round.
        content.Mirror(GLIMMER_CONTENT_DIR);
        content.Write("Resources/Framework/Morvask_Application.tmpl.json",
                      R"({"name": "Morvask_Application",
                          "components": [{"type": "kernel::GameApplication"}],
                          "children": )" +
                          children + "}");
        content.Write("Scenes/Bootstrap.scene.json",
                      R"({"objects": [{"name": "GameInitializer",
                          "components": [{"type": "kernel::GameInitializer", "fields": {"openingScene": "CoverPage"}}],
                          "children": )" +
                          initializerChildren + "}]}");
    }
    const std::filesystem::path& Path() const { return content.Path(); }

private:
    // The engine reads from this folder's path, so the tests declare their BootContent before the
    // engine: locals are destroyed in reverse order, and the content outlives its reader.
    eng::test::TestContent content;
};

// A JSON list of the given objects.
std::string Children(std::initializer_list<std::string> objects) {
    // The size test tells whether an object has already been added, as the opening bracket alone
    // has length 1. Two objects "a" and "b" give "[", "[a", "[a,b" and at last "[a,b]"; an empty
    // list gives "[]".
    std::string list = "[";
    for (const std::string& object : objects) list += (list.size() > 1 ? "," : "") + object;
    return list + "]";
}

// The extra fields are appended straight after the stage number, so a non-empty text must begin
// with its own comma. Stage 0 with ', "fails": true' becomes '"loadingStage": 0, "fails": true'.
std::string Module(const char* name, const char* type, int stage, const char* fields = "") {
    return std::string(R"({"name": ")") + name + R"(", "components": [{"type": ")" + type +
           R"(", "fields": {"loadingStage": )" + std::to_string(stage) + fields + "}}]}";
}

class BootTest : public ::testing::Test {
protected:
    // The registered types and the emptied list must be in place before a test body makes its
    // engine. The log and console captures are members, so they are already built when this body
    // runs.
    BootTest() {
        RegisterBootTypes();
        initialised.clear();
        kernel::GameApplication::ResetStatics();
    }
    ~BootTest() override { kernel::GameApplication::ResetStatics(); }
    static std::string ActiveScene() { return eng::SceneManager::GetActiveScene()->Name(); }
    // The first scene's start-up has handed on to the kernel's scene.
    static void StartToKernelScene(eng::test::TestEngine& engine) {
        // Needs an engine that already exists, as the scene is asked of it. The check is not
        // fatal: if Bootstrap is not reached within the limit, the test is marked as failed but
        // the caller carries on.
        app::StartGame();
        EXPECT_TRUE(engine.RunUntil([] { return ActiveScene() == "Bootstrap"; }, 60));
    }

    foundation::test::LoggerSandbox sandbox;
    eng::test::ConsoleCapture console;
    foundation::test::LogCapture log;
};

// Gives the first line that contains the fragment, or the number of lines when none does. With
// three captured lines a missing fragment gives 3, so callers must compare the result with the
// size before they treat it as a position.
size_t IndexOf(const foundation::test::LogCapture& log, const std::string& fragment) {
    const auto& lines = log.Lines();
    for (size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].message.find(fragment) != std::string::npos) return i;
    }
    return lines.size();
}

// Both platforms run in one test body, so each round clears by hand what the fixture prepares
// once: the kernel statics and both captures. Otherwise a line from the desktop round could
// satisfy a check in the Android round. The engine is local to the loop and ends with its round.
TEST_F(BootTest, ShippedContentBootsThroughTheStartSequenceOnEachPlatform) {
    struct Case {
        const char* what;
        const char* platform;
        bool device;  // the SDK is set up on devices only
    };
    const Case cases[] = {
        {"desktop", "LinuxPlayer", false},
        {"android against the stand-in native side", "Android", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        kernel::GameApplication::ResetStatics();
        console.Clear();
        log.Clear();
        eng::EngineOptions options;
        options.contentPath = GLIMMER_CONTENT_DIR;
        options.platform = c.platform;
        eng::test::TestEngine engine(options);
        eng::App::SetDebugBuild(true);
        app::StartGame();
        // The splash (1 s, then a 2 s blend) holds the opening scene back.
        ASSERT_TRUE(engine.RunUntil(
            [] { return eng::SceneManager::GetActiveScene()->Name() == "CoverPage"; }, 200));
        // Looked up under this engine's own data path, so the file shows that the database was set
        // up during this boot.
        EXPECT_TRUE(std::filesystem::exists(engine.DataPath() / "DB" / "game.db"));
        EXPECT_TRUE(log.Contains(
            "successfully done with module GameDbInitializer (Done); 0 modules remaining"));
        // The real publishing providers come from the data; the rest get their null providers.
        EXPECT_TRUE(console.Contains(
            "BindingLoading - Successfully binded: { Bind:kernel::IYoxaCoreInitializer"));
        EXPECT_FALSE(console.Contains("loading null provider NullYoxaCoreInitializer"));
        EXPECT_TRUE(console.Contains("loading null provider NullSocialNetworkProvider"));
        // The game context binds the platform games service itself.
        EXPECT_FALSE(console.Contains("loading null provider NullSocialProvider"));
        // The one expectation that differs by platform: the line must be there on the device and
        // must be absent on the desktop, so equality checks both directions.
        EXPECT_EQ(console.Contains("--------- Initializing YOXA Core"), c.device);
        EXPECT_TRUE(console.Contains("InitCommand: ZARN Initialisation is done"));
        EXPECT_TRUE(log.Contains("GameApplication succesfully finished Init!"));
        // Index 0 checked the expansion file first; then the kit's main controller started the
        // game's start module on the title scene.
        EXPECT_TRUE(console.Contains("Checking assets..."));
        EXPECT_FALSE(log.Contains(
            "the object template \"QuibMainController\" is missing: the game cannot start"));
        EXPECT_FALSE(console.Contains("can NOT add the start module"));
        EXPECT_TRUE(console.Contains(
            "---- START FIRST SCENE: [CoverPage<CoverPage>] --------------------------"));
        // Nothing asks the SDK for a service before it is set up (the kit's music notices come
        // early).
        EXPECT_FALSE(console.Contains("yoxa setup was not finished yet"));
        // Expected to be 1 in the second round as well: a launch counted in the first round must
        // not carry over into the next engine.
        EXPECT_EQ(eng::Prefs::GetInt("TimesLaunched"), 1);
        auto* root = eng::World::Current().FindObjectOfType<kernel::ContextRoot>();
        ASSERT_NE(root, nullptr);
        ASSERT_NE(root->GameRoot(), nullptr);
        // Checked while CoverPage is active, after the kernel's own scene has been left; the
        // contexts are needed beyond that switch.
        EXPECT_TRUE(root->GameRoot()->Owner()->SurvivesLoads());
    }
}

TEST_F(BootTest, AReleaseBuildTakesTouchesAndTheBackKeyThroughTheKernelObject) {
    eng::test::TestEngine engine(GLIMMER_CONTENT_DIR);
    eng::App::SetDebugBuild(false);
    app::StartGame();
    ASSERT_TRUE(engine.RunUntil([] { return ActiveScene() == "CoverPage"; }, 200));
    const eng::World& world = eng::World::Current();
    ASSERT_EQ(world.FindObjectsOfType<eng::UiEventSystem>().size(), 1u);
    EXPECT_NE(eng::UiEventSystem::Current(), nullptr);
    // One back-key service: the kernel's, which the scene controllers listen to, is also the one
    // the contexts hand out.
    ASSERT_EQ(world.FindObjectsOfType<presentation::BackButtonService>().size(), 1u);
    kernel::IGameApplication* kernelApp = kernel::GameApplication::Instance();
    auto backKey = kernelApp->BackButtonService();
    // The application hands out an interface, behind which a null service could stand as well. The
    // cast gives null for any other implementation, so the assertion also proves that the real
    // service was chosen.
    auto* service = dynamic_cast<presentation::BackButtonService*>(backKey.Get());
    ASSERT_NE(service, nullptr);
    EXPECT_NE(service->yoxaCoreServices, nullptr) << "the SDK is asked before the listeners";
    auto* probe =
        eng::SceneObject::Create("Probe")->AddComponent<kernel::test::CountingBackListener>();
    backKey->AddListener(probe);
    // Two frames are run after one press, so a second delivery in the following frame would show
    // up as a count of 2.
    engine.PressBack();
    engine.RunFrames(2);
    EXPECT_EQ(probe->presses, 1);
}

TEST_F(BootTest, TheSplashShowsItsPictureThroughItsOwnCameraWhileTheKernelStarts) {
    eng::test::TestEngine engine(GLIMMER_CONTENT_DIR);
    StartToKernelScene(engine);
    // Ten more frames are far less than the splash needs, so the kernel scene is still active and
    // the splash can be caught before it is done.
    engine.RunFrames(10);
    EXPECT_EQ(ActiveScene(), "Bootstrap");
    auto* splash = eng::World::Current().FindObjectOfType<kernel::SplashScreen>();
    ASSERT_NE(splash, nullptr);
    // Compares with what a load of the same path returns, so it checks which picture is shown and
    // not merely that there is one.
    EXPECT_EQ(splash->Owner()->GetComponent<eng::SpriteRenderer>()->sprite,
              eng::Resources::Load<eng::Sprite>("Framework/Splash/logo"));
    EXPECT_EQ(splash->GetCamera()->Owner()->Name(), "Splash_Camera");
    ASSERT_NE(splash->Processor(), nullptr);
    EXPECT_FALSE(splash->IsDone());
}

// The stages run from -3 through 0 to 1. Two modules share stage 0, and the first of them fails,
// which shows that a failure stops neither its neighbour in the stage nor the stage after it.
TEST_F(BootTest, StagesRunInOrderAndTheOpeningSceneFollowsInitDone) {
    BootContent content(
        Children({Module("early", "test::EarlyModule", -3),
                  Module("failing", "test::FailingModule", 0, R"(, "fails": true)"),
                  Module("zero", "test::StageZeroModule", 0),
                  Module("ready", "test::ReadyModule", 1, R"(, "readiesContexts": true)")}));
    eng::test::TestEngine engine(content.Path());
    int initDone = 0;
    app::StartGame();
    engine.RunFrames(1);
    // Subscribed after the first frame, with the start-up still under way, so that the counter
    // catches the event and the check below can tell one raise from several.
    kernel::GameApplication::InitDone.Subscribe([&] { ++initDone; });
    // The splash (1 s, then a 2 s blend) holds the opening scene back.
    ASSERT_TRUE(engine.RunUntil(
        [] { return eng::SceneManager::GetActiveScene()->Name() == "CoverPage"; }, 200));
    EXPECT_EQ(initDone, 1);
    EXPECT_EQ(initialised, (std::vector<std::string>{"early", "failing", "zero", "ready"}));
    EXPECT_TRUE(log.Contains("failed with module FailingModule (Exception)"));

    // The queue's entries in their order, T1 to T10.
    std::vector<size_t> order;
    // The order of these fragments is the contract. The early module is located before the asset
    // and scene managers are reported as prepared, the stage-zero module after them. "starting
    // module EarlyModule" stands behind the last "starting init" line, so modules are started once
    // the initialisers of all stages have had their turn.
    for (const char* line :
         {"starting task...Create Resolvers", "done creating module containers: Done",
          "starting task...Add Service Providers to Service Resolver",
          "done finding service providers: Done",
          "done preparing service IConfigurationService: Done; provider is: null",
          "done preparing service IModalityManager: Done; provider is: NullModalityManager",
          "done preparing service IBackButtonService: Done; provider is: NullBackButtonService",
          "done preparing service IGeneralDialogService: Done; provider is: "
          "NullGeneralDialogService",
          "setting logger thresholds", "located module EarlyModule - starting init",
          "done preparing service IAssetManager: Done; provider is: EngineAssetManager",
          "done preparing service ISceneManager: Done; provider is: EngineSceneManager",
          "located module StageZeroModule - starting init",
          "located module ReadyModule - starting init", "starting module EarlyModule",
          "GameApplication succesfully finished Init!"}) {
        order.push_back(IndexOf(log, line));
        EXPECT_LT(order.back(), log.Lines().size()) << line;
    }
    // A fragment that is missing has been reported above, as its index equals the line count. For
    // one that occurs twice, such as the logger thresholds, the first occurrence is what is
    // compared.
    EXPECT_TRUE(std::is_sorted(order.begin(), order.end()));
    EXPECT_EQ(log.Count("setting logger thresholds"), 2);
    // Early access may be logged while the start-up runs, but its first occurrence must not come
    // after the end. The Contains part is needed because an absent line gets the line count as its
    // index, which is greater than that of any line found.
    EXPECT_FALSE(log.Contains("early access to application singleton") &&
                 IndexOf(log, "early access to application singleton") >
                     IndexOf(log, "GameApplication succesfully finished Init!"));
    EXPECT_FALSE(console.Contains("GameApplication initialization called twice!"));

    // The kernel survives the switch, with the default managers it resolved.
    kernel::IGameApplication* kernel = kernel::GameApplication::Instance();
    ASSERT_NE(kernel, nullptr);
    // The local variable has the name of the namespace. That compiles because a name in front of
    // "::" is looked up among namespaces and types only, while "kernel->" finds the variable.
    EXPECT_NE(dynamic_cast<kernel::EngineSceneManager*>(kernel->SceneManager().Get()), nullptr);
    EXPECT_NE(kernel->Configuration(), nullptr);  // kept although no provider offered it
}

TEST_F(BootTest, MissingTemplateGivesABareKernelWithDefaults) {
    // Written from nothing instead of mirrored, so that the kernel template is truly absent. The
    // scene list must begin with Startup, as the boot starts from index 0.
    eng::test::TestContent content;
    content.Write("build.json", R"({"scenes": ["Startup", "Bootstrap", "CoverPage"]})");
    content.Write(
        "Scenes/Startup.scene.json",
        R"({"objects": [{"name": "Startup", "components": [{"type": "game::GameStartup"}]}]})");
    content.Write("Scenes/CoverPage.scene.json", R"({"objects": []})");
    content.Write(
        "Scenes/Bootstrap.scene.json",
        R"({"objects": [{"name": "GameInitializer", "components": [{"type": "kernel::GameInitializer", "fields": {"openingScene": "CoverPage"}}]}]})");
    eng::test::TestEngine engine(content.Path());
    StartToKernelScene(engine);
    engine.RunFrames(5);
    EXPECT_TRUE(console.Contains(
        "Unable to load Morvask_Application.tmpl.json - creating object with defaults"));
    auto* kernel = eng::World::Current().FindObjectOfType<kernel::GameApplication>();
    ASSERT_NE(kernel, nullptr);
    EXPECT_TRUE(kernel->Owner()->SurvivesLoads());
    EXPECT_NE(dynamic_cast<kernel::EngineAssetManager*>(kernel->AssetManager().Get()), nullptr);
    EXPECT_NE(dynamic_cast<kernel::NullModalityManager*>(kernel->ModalityManager().Get()), nullptr);
    // With no modules to wait for, a few frames are enough for the start-up to end.
    EXPECT_FALSE(kernel::GameApplication::InitInProgress());
}

// The stage-zero module waits 25 seconds of game time, long enough to set off the warning but not
// to stop the boot. The message names the stage that is being waited for, here "0 to 0", and the
// count of 1 shows that it is not repeated during the rest of the wait.
TEST_F(BootTest, SlowStartUpWarnsOnceNamingWhatHoldsItAndStillEnds) {
    BootContent content(
        Children({Module("slow", "test::StageZeroModule", 0, R"(, "seconds": 25)"),
                  Module("ready", "test::ReadyModule", 1, R"(, "readiesContexts": true)")}));
    eng::test::TestEngine engine(content.Path());
    app::StartGame();
    // The limit of 900 is well above the 200 used elsewhere, because the 25 seconds of the slow
    // module come on top of the usual start.
    ASSERT_TRUE(engine.RunUntil(
        [] { return eng::SceneManager::GetActiveScene()->Name() == "CoverPage"; }, 30 * 30));
    EXPECT_EQ(log.Count("timeout in creating GameApplication object"), 1);
    EXPECT_TRUE(
        log.Contains("timeout in creating GameApplication object; start-up is waiting for the "
                     "modules of stages 0 to 0"));
}

// One service fails and the other succeeds by default, so a single failure is enough to quit. The
// missing "Create Resolvers" line, the first entry of the kernel's queue, shows that the kernel's
// work was not begun.
TEST_F(BootTest, FailingPreInitialisationQuitsWithoutStartingTheKernel) {
    BootContent content(
        "[]",
        R"([{"name": "pre", "components": [{"type": "test::PreInit", "fields": {"succeeds": false}}]},
                                  {"name": "pre2", "components": [{"type": "test::PreInit"}]}])");
    eng::test::TestEngine engine(content.Path());
    StartToKernelScene(engine);
    engine.RunFrames(3);
    EXPECT_TRUE(log.Contains("failed to start the application"));
    EXPECT_TRUE(eng::App::QuitRequested());
    EXPECT_FALSE(log.Contains("starting task...Create Resolvers"));
}

// The pre-initialisation reports on its fourth tick. A splash that finishes early is done on its
// first tick, well before that; the other one is done only when the kernel routine it was given
// has ended. The opening scene must follow in both orders.
TEST_F(BootTest, WithASplashScreenTheOpeningSceneFollowsItsDone) {
    for (const bool early : {false, true}) {
        SCOPED_TRACE(early ? "splash done before the pre-initialisation"
                           : "splash done after the kernel");
        kernel::GameApplication::ResetStatics();
        BootContent content(
            Children({Module("ready", "test::ReadyModule", 1, R"(, "readiesContexts": true)")}),
            std::string(
                R"([{"name": "splash", "components": [{"type": "test::FakeSplash", "fields": {"finishEarly": )") +
                (early ? "true" : "false") +
                R"(}}]}, {"name": "pre", "components": [{"type": "test::SlowPreInit", "fields": {"frames": 3}}]}])");
        eng::test::TestEngine engine(content.Path());
        splashQueue.clear();
        app::StartGame();
        // The splash (1 s, then a 2 s blend) holds the opening scene back.
        ASSERT_TRUE(engine.RunUntil(
            [] { return eng::SceneManager::GetActiveScene()->Name() == "CoverPage"; }, 200));
        EXPECT_TRUE(log.Contains("GameApplication.Instance.SceneManager ==EngineSceneManager"));
        // The same single entry is expected in both rounds, so a splash that is already done is
        // still handed the kernel's build.
        EXPECT_EQ(splashQueue, std::vector<std::string>{"Build Game Application"});
        // The log belongs to the fixture and not to the round, so it is emptied here; otherwise
        // the first round's scene manager line could satisfy the check in the second.
        log.Clear();
    }
}

}  // namespace

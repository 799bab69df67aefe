/*
 * Takes a GameApplication through start-up and checks its singleton, services, popup callbacks,
 * object pool and console filter. Init is a routine: the blocking form does all its work in the
 * first step, while the other form spreads it over frames, and static members tell whether it is
 * still running. The main fixture creates the kernel with a module beneath it but does not
 * initialise it, so each test that needs a running kernel starts it itself. KernelFixture resets
 * the statics around each test.
 */
#include <gtest/gtest.h>

#include "engine/App.h"
#include "engine/Console.h"
#include "foundation/pool/ObjectPool.h"
#include "kernel/KernelFixture.h"
#include "kernel/app/GameApplication.h"
#include "kernel/app/GameIdentity.h"
#include "kernel/app/GameProperties.h"
#include "kernel/interfaces/IBackButtonService.h"
#include "kernel/modules/Module.h"
#include "kernel/services/FrameService.h"
#include "kernel/services/null/NullPresentationServices.h"
#include "meta/Json.h"
#include "meta/Registry.h"
#include "meta/TypeBuilder.h"

namespace kernel::test {
namespace {

// Counts its starts, so a test can tell a module that was started twice from one that was started
// once.
class CountingModule : public Module {
public:
    int starts = 0;
    void StartModule() override { ++starts; }

protected:
    eng::Routine ModuleInitializer() override {
        co_yield eng::NextFrame{};  // waits are not honoured by the blocking form
    }
};

// A back-key service that lives on the kernel object.
class ComponentBackButtonService : public FrameService, public IBackButtonService {
public:
    void AddListener(IBackButtonListener*) override {}
    void RemoveListener(IBackButtonListener*) override {}
    void DefaultBackButtonAction() override {}
};

class GameApplicationTest : public KernelFixture {
protected:
    GameApplicationTest() {
        meta::Registry::Global().Type<CountingModule>("test::CountingModule").Base<Module>();
        root = eng::SceneObject::Create("kernel");
        // The module is in the hierarchy before any Init runs, so both forms of start-up find it.
        module = eng::SceneObject::Create("module", root)->AddComponent<CountingModule>();
        kernel = root->AddComponent<GameApplication>();
        foundation::CoreLogger::SetEnabled(true);
    }
    eng::SceneObject* root = nullptr;
    CountingModule* module = nullptr;
    GameApplication* kernel = nullptr;
};

TEST_F(GameApplicationTest, BlockingInitRunsEverythingInItsFirstStepWithoutInitDone) {
    bool initDone = false;
    GameApplication::InitDone.Subscribe([&] { initDone = true; });
    eng::Routine init = kernel->Init(true);
    // False means the routine has no further step, although the module's own initializer yields
    // once.
    EXPECT_FALSE(init.MoveNext());
    EXPECT_EQ(module->starts, 1);
    EXPECT_FALSE(GameApplication::InitInProgress());
    // The blocking form does not raise InitDone, so code that waits for that event hears nothing
    // from it.
    EXPECT_FALSE(initDone);
    // Start-up lines are dropped so that the check covers only the Instance call after it.
    log.Clear();
    EXPECT_EQ(GameApplication::Instance(), kernel);
    EXPECT_FALSE(log.Contains("early access"));
    EXPECT_NE(kernel->SceneManager(), nullptr);
    EXPECT_NE(kernel->Configuration(), nullptr);
}

TEST_F(GameApplicationTest, SecondInitWhileRunningIsRefusedAndEarlyAccessWarns) {
    kernel->StartRoutine(kernel->Init(false));
    // No frame has run yet: starting the routine already carries out its first step.
    EXPECT_TRUE(GameApplication::InitInProgress());
    GameApplication::Instance();
    EXPECT_TRUE(log.Contains("early access to application singleton - consider revising!"));
    eng::Routine again = kernel->Init(false);
    // The refused routine logs its line and ends at once, while the first one carries on
    // undisturbed.
    EXPECT_FALSE(again.MoveNext());
    EXPECT_TRUE(log.Contains("attempt to initialize kernel while already doing so!"));
    engine.RunFrames(5);
    EXPECT_FALSE(GameApplication::InitInProgress());
    // Two Init calls, but one start.
    EXPECT_EQ(module->starts, 1);
    // InitInProgress is already false, yet InitDone waits for this flag. That is why a listener
    // added only now still hears the event.
    kernel->SetContextServicesInitDone(true);
    bool initDone = false;
    GameApplication::InitDone.Subscribe([&] { initDone = true; });
    engine.RunFrames(2);
    EXPECT_TRUE(initDone);
}

TEST_F(GameApplicationTest, KernelAnswersAsSceneControllerAndSynchronousCreationFindsIt) {
    // The answers of a kernel that has not been initialised: a placeholder name, no exits
    // accepted, and nothing that holds up unloading.
    EXPECT_EQ(kernel->SceneName(), "<Unknown>");
    EXPECT_FALSE(kernel->AddExit(nullptr));
    EXPECT_TRUE(kernel->ReadyToUnload());
    EXPECT_EQ(&kernel->SceneTransform(), &root->GetTransform());
    EXPECT_EQ(GameApplication::CreateInstanceSync(),
              kernel);  // found in the scene, initialised at once
    EXPECT_TRUE(log.Contains("an instance of GameApplication has miraculously appeared..."));
    EXPECT_EQ(module->starts, 1);
    // A second call gives the same kernel and merely logs that it was already initialised or on
    // its way.
    EXPECT_EQ(GameApplication::CreateInstanceSync(), kernel);
    EXPECT_TRUE(log.Contains("calling GameApplication sync init while in async init"));
}

TEST_F(GameApplicationTest, AServiceComponentThatIsDestroyedReadsEmpty) {
    auto* service =
        eng::SceneObject::Create("back key", root)->AddComponent<ComponentBackButtonService>();
    // The service is in the hierarchy before this, and start-up takes it in place of the factory's
    // null service.
    eng::Routine init = kernel->Init(true);
    EXPECT_FALSE(init.MoveNext());
    EXPECT_EQ(kernel->BackButtonService().Get(), service);
    eng::SceneObject::Destroy(service->Owner());
    // The object goes during this frame; afterwards the kernel's reference reads empty instead of
    // pointing at a destroyed component.
    engine.RunFrames(1);
    EXPECT_FALSE(kernel->BackButtonService());
    // The resolver forgets it and falls back to its factory.
    EXPECT_NE(dynamic_cast<NullBackButtonService*>(
                  kernel->ServiceResolver().Get<IBackButtonService>().Get()),
              nullptr);
}

// A modal handle that only has a name.
class NamedHandle : public IModalHandle {
public:
    // Handlers are not kept, so the same 0 serves as the id for each kind, and the removers have
    // nothing to do.
    int AddCloseCompleteHandler(CloseCompleteHandler) override { return 0; }
    void RemoveCloseCompleteHandler(int) override {}
    int AddOpenHandler(Handler) override { return 0; }
    void RemoveOpenHandler(int) override {}
    int AddCloseHandler(Handler) override { return 0; }
    void RemoveCloseHandler(int) override {}
    IModalMaskType MaskType() const override { return IModalMaskType::Masked; }
    void SetMaskType(IModalMaskType) override {}
    eng::Ref<eng::SceneObject> Parent() const override { return nullptr; }
    void SetParent(eng::Ref<eng::SceneObject>) override {}
    std::string Name() const override { return "RatePopup"; }
    void Open() override {}
    void Close() override {}
    void MoveToBackground() override {}
    void RetunToForeground() override {}
    void Destroy() override {}
};

TEST_F(GameApplicationTest, SharedPopupCallbacksOnlyLog) {
    const auto handle = std::make_shared<NamedHandle>();
    // Both calls return a reference to one shared callback, hence the equal addresses.
    EXPECT_EQ(&kernel->PopupResultHandler(), &kernel->PopupResultHandler());
    // This callback logs the result's name, whereas the handle receiver below logs the handle's
    // own name.
    kernel->PopupResultHandler()(handle, PopupResult(PopupEndResult::Close));
    EXPECT_TRUE(log.Contains("received popup result handler: Close"));
    GameApplication::PopupHandleReceiver()(handle);
    EXPECT_TRUE(log.Contains("received popup handle: RatePopup"));

    GameIdentity identity;
    GameProperties properties;
    // A document with a single key is enough for the reading to succeed.
    ASSERT_TRUE(meta::FromJsonText(R"({"title": "Glimmerfall"})", identity));
    ASSERT_TRUE(meta::FromJsonText(R"({"leaderboardId": "board"})", properties));
    EXPECT_EQ(identity.title, "Glimmerfall");
    EXPECT_EQ(properties.leaderboardId, "board");
}

TEST_F(GameApplicationTest, TheObjectPoolLoadsTemplatesThroughTheKernelsAssetManager) {
    // The kernel must be initialised first, because the pool loads its templates through it.
    ASSERT_EQ(GameApplication::CreateInstanceSync(), kernel);
    auto* pool = root->AddComponent<foundation::ObjectPool>();
    EXPECT_EQ(pool->Allocate("Views/Missing"), nullptr);
    EXPECT_TRUE(log.Contains("resource Views/Missing not found in framework paths!"));
    // A failed load must not leave an empty entry behind under that name.
    EXPECT_FALSE(pool->IsInPool("Views/Missing"));
}

struct LoggingModeCase {
    const char* what;
    bool debugBuild;
    const char* line;
    uint32_t filter;
};

// GoogleTest finds this by the argument's namespace and uses it to print the case; without it a
// failure would show the struct's raw bytes.
void PrintTo(const LoggingModeCase& c, std::ostream* out) { *out << c.what; }

// Built on KernelFixture and not on GameApplicationTest, whose constructor would create a kernel
// before the test could choose the build kind.
class LoggingModeTest : public KernelFixture,
                        public ::testing::WithParamInterface<LoggingModeCase> {};

TEST_P(LoggingModeTest, TheKernelSetsTheConsoleFilterFromTheDebugBuildFact) {
    const LoggingModeCase& c = GetParam();
    // Must come before the kernel is created, since the filter is set at that moment.
    eng::App::SetDebugBuild(c.debugBuild);
    eng::SceneObject::Create("kernel")->AddComponent<GameApplication>();
    EXPECT_TRUE(console.Contains(c.line));
    EXPECT_EQ(eng::Console::Filter(), c.filter);
}

// The lambda names each case after `what`, giving test names that end in Debug and Release;
// GoogleTest needs these to be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Builds, LoggingModeTest,
    ::testing::Values(LoggingModeCase{"Debug", true,
                                      "Setting ZARN logging mode : Is logging enabled - True",
                                      eng::Console::kAllKinds},
                      LoggingModeCase{"Release", false,
                                      "Setting ZARN logging mode : Is logging enabled - False",
                                      eng::Console::kWarningsAndErrors}),
    [](const auto& info) { return std::string(info.param.what); });

}  // namespace
}  // namespace kernel::test

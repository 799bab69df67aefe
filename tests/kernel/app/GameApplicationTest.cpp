#include "kernel/app/GameApplication.h"

#include <gtest/gtest.h>

#include "engine/App.h"
#include "engine/Console.h"
#include "kernel/KernelFixture.h"
#include "kernel/modules/Module.h"
#include "meta/Registry.h"
#include "meta/TypeBuilder.h"

namespace kernel::test {
namespace {

class CountingModule : public Module {
public:
    int starts = 0;
    void StartModule() override { ++starts; }

protected:
    eng::Routine ModuleInitializer() override {
        co_yield eng::NextFrame{};  // waits are not honoured by the blocking form
    }
};

class GameApplicationTest : public KernelFixture {
protected:
    GameApplicationTest() {
        meta::Registry::Global().Type<CountingModule>("test::CountingModule").Base<Module>();
        root = eng::SceneObject::Create("kernel");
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
    EXPECT_FALSE(init.MoveNext());
    EXPECT_EQ(module->starts, 1);
    EXPECT_FALSE(GameApplication::InitInProgress());
    EXPECT_FALSE(initDone);
    log.Clear();
    EXPECT_EQ(GameApplication::Instance(), kernel);
    EXPECT_FALSE(log.Contains("early access"));
    EXPECT_NE(kernel->SceneManager(), nullptr);
    EXPECT_NE(kernel->Configuration(), nullptr);
}

TEST_F(GameApplicationTest, SecondInitWhileRunningIsRefusedAndEarlyAccessWarns) {
    kernel->StartRoutine(kernel->Init(false));
    EXPECT_TRUE(GameApplication::InitInProgress());
    GameApplication::Instance();
    EXPECT_TRUE(log.Contains("early access to application singleton - consider revising!"));
    eng::Routine again = kernel->Init(false);
    EXPECT_FALSE(again.MoveNext());
    EXPECT_TRUE(log.Contains("attempt to initialize kernel while already doing so!"));
    engine.RunFrames(5);
    EXPECT_FALSE(GameApplication::InitInProgress());
    EXPECT_EQ(module->starts, 1);
    kernel->SetContextServicesInitDone(true);
    bool initDone = false;
    GameApplication::InitDone.Subscribe([&] { initDone = true; });
    engine.RunFrames(2);
    EXPECT_TRUE(initDone);
}

TEST_F(GameApplicationTest, KernelAnswersAsSceneControllerAndSynchronousCreationFindsIt) {
    EXPECT_EQ(kernel->SceneName(), "<Unknown>");
    EXPECT_FALSE(kernel->AddExit(nullptr));
    EXPECT_TRUE(kernel->ReadyToUnload());
    EXPECT_EQ(&kernel->SceneTransform(), &root->GetTransform());
    EXPECT_EQ(GameApplication::CreateInstanceSync(), kernel);  // found in the scene, initialised at once
    EXPECT_TRUE(log.Contains("an instance of GameApplication has miraculously appeared..."));
    EXPECT_EQ(module->starts, 1);
    EXPECT_EQ(GameApplication::CreateInstanceSync(), kernel);
    EXPECT_TRUE(log.Contains("calling GameApplication sync init while in async init"));
}

struct LoggingModeCase {
    const char* what;
    bool debugBuild;
    const char* line;
    uint32_t filter;
};

void PrintTo(const LoggingModeCase& c, std::ostream* out) { *out << c.what; }

class LoggingModeTest : public KernelFixture, public ::testing::WithParamInterface<LoggingModeCase> {};

TEST_P(LoggingModeTest, TheKernelSetsTheConsoleFilterFromTheDebugBuildFact) {
    const LoggingModeCase& c = GetParam();
    eng::App::SetDebugBuild(c.debugBuild);
    eng::SceneObject::Create("kernel")->AddComponent<GameApplication>();
    EXPECT_TRUE(console.Contains(c.line));
    EXPECT_EQ(eng::Console::Filter(), c.filter);
}

INSTANTIATE_TEST_SUITE_P(
    Builds, LoggingModeTest,
    ::testing::Values(LoggingModeCase{"Debug", true, "Setting ZARN logging mode : Is logging enabled - True",
                                      eng::Console::kAllKinds},
                      LoggingModeCase{"Release", false, "Setting ZARN logging mode : Is logging enabled - False",
                                      eng::Console::kWarningsAndErrors}),
    [](const auto& info) { return std::string(info.param.what); });

}  // namespace
}  // namespace kernel::test

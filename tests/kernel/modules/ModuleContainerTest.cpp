#include <gtest/gtest.h>

#include <climits>

#include "foundation/log/LoggerModules.h"
#include "kernel/KernelFixture.h"
#include "kernel/modules/Module.h"
#include "kernel/modules/ModuleContainer.h"
#include "kernel/tasks/BaseTask.h"

namespace kernel::test {
namespace {

std::vector<std::string> started;

// A module whose initialisation takes `frames` frames and ends Done, or throws (failing it).
class TestModule : public Module {
public:
    int frames = 0;
    bool fails = false;
    bool throwsOnStart = false;
    int inits = 0;
    void StartModule() override {
        if (throwsOnStart) throw std::runtime_error("start refused");
        started.push_back(Owner()->Name());
    }

protected:
    eng::Routine ModuleInitializer() override {
        ++inits;
        for (int i = 0; i < frames; ++i) co_yield eng::NextFrame{};
        if (fails) throw std::runtime_error("init failed");
    }
};
class ModuleA : public TestModule {};
class ModuleB : public TestModule {};
class ModuleC : public TestModule {};
class ModuleD : public TestModule {};

class ModuleContainerTest : public KernelFixture {
protected:
    template <class T>
    T* Add(const char* name, int stage) {
        eng::SceneObject* object = eng::SceneObject::Create(name, host->Owner());
        T* module = object->AddComponent<T>();
        module->loadingStage = stage;
        return module;
    }
    std::unique_ptr<ModuleContainer> Make() {
        resolver =
            std::make_unique<ServiceResolver>(*host, foundation::LoggerModules::GameApplication);
        return std::make_unique<ModuleContainer>(*host, *resolver, *host->Owner());
    }
    std::unique_ptr<ServiceResolver> resolver;
};

TEST_F(ModuleContainerTest, BlockingStagesInitialiseInOrderAndSkipAFailure) {
    started.clear();
    Add<ModuleA>("a", -5);
    Add<ModuleB>("b", 0)->fails = true;
    Add<ModuleC>("c", 0);
    Add<ModuleD>("d", 3);
    auto container = Make();
    container->Init(INT_MIN, -1);
    container->Init(0, 0);
    container->Init(1, INT_MAX);
    EXPECT_EQ(container->Modules().size(), 3u);
    EXPECT_EQ(container->FailedCount(), 1u);
    EXPECT_TRUE(log.Contains("failed to initalize module ModuleB: Exception"));
    container->Start();
    container->Start();
    EXPECT_EQ(started, (std::vector<std::string>{"a", "c", "d"}));
    EXPECT_TRUE(log.Contains("Start called twice!"));
    EXPECT_EQ(container->Get<ModuleB>(), nullptr);  // failed: never tried again
}

TEST_F(ModuleContainerTest, NonBlockingRangeRunsSideBySideWithRemainingCounts) {
    Add<ModuleA>("a", 0)->frames = 3;
    Add<ModuleB>("b", 0)->frames = 1;
    Add<ModuleC>("c", 0)->frames = 2;
    auto container = Make();
    bool done = false;
    container->Init(0, 0, [&] { done = true; });
    EXPECT_EQ(container->Get<ModuleA>(), nullptr);  // taken up by the running range
    engine.RunFrames(5);
    EXPECT_TRUE(done);
    EXPECT_TRUE(log.Contains("successfully done with module ModuleB (Done); 2 modules remaining"));
    EXPECT_TRUE(log.Contains("successfully done with module ModuleC (Done); 1 modules remaining"));
    EXPECT_TRUE(log.Contains("successfully done with module ModuleA (Done); 0 modules remaining"));
    EXPECT_EQ(container->Modules().size(), 3u);

    bool emptyDone = false;
    container->Init(5, 9, [&] { emptyDone = true; });
    EXPECT_TRUE(emptyDone);
}

TEST_F(ModuleContainerTest, OnDemandGetInitialisesOnceAndStartsAfterStart) {
    started.clear();
    auto* a = Add<ModuleA>("a", 0);
    auto* b = Add<ModuleB>("b", 2);
    auto container = Make();
    EXPECT_EQ(container->Get<ModuleA>(), a);
    container->Init(0, 0);
    EXPECT_EQ(a->inits, 1);
    container->Start();
    EXPECT_EQ(started, std::vector<std::string>{"a"});
    EXPECT_EQ(container->Get<ModuleB>(), b);  // after Start: started at once
    EXPECT_EQ(started, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(container->Get<ModuleC>(), nullptr);
}

TEST_F(ModuleContainerTest, DuplicateTypeAndThrowingStart) {
    started.clear();
    Add<ModuleA>("first", 0)->throwsOnStart = true;
    Add<ModuleA>("second", 0);
    Add<ModuleB>("b", 0);
    auto container = Make();
    EXPECT_TRUE(
        log.Contains("module ModuleA found twice on the kernel object; the second is ignored"));
    container->Init(0, 0);
    container->Start();
    EXPECT_TRUE(log.Contains("failed to initialize module ModuleA:start refused"));
    EXPECT_EQ(started, std::vector<std::string>{"b"});
    EXPECT_TRUE(container->IsStarted());
}

// A module whose initialiser throws as it is started.
class BrokenStartModule : public TestModule {
public:
    class ThrowingTask : public BaseTask {
    public:
        using BaseTask::Cancel;
        using BaseTask::Start;
        ITask<>& Start(float) override { throw std::runtime_error("cannot start"); }
        void Cancel() override {}
        TaskEnding Handle() override { return TaskEnding::Done; }
    };
    std::shared_ptr<ITask<>> GetInitializer(IModuleContainer&) override {
        return std::make_shared<ThrowingTask>();
    }
};

TEST_F(ModuleContainerTest, OnDemandGetWithHandlerAnswersWhenTheInitialiserCannotStart) {
    Add<BrokenStartModule>("broken", 0);
    auto container = Make();
    std::vector<TaskEnding> endings;
    for (int i = 0; i < 2; ++i) {
        container->Get<BrokenStartModule>(std::function<void(TaskEnding, BrokenStartModule*)>(
            [&](TaskEnding ending, BrokenStartModule* module) {
                EXPECT_EQ(module, nullptr);
                endings.push_back(ending);
            }));
    }
    EXPECT_EQ(endings, (std::vector<TaskEnding>{TaskEnding::Exception, TaskEnding::Cancelled}));
    EXPECT_TRUE(
        log.Contains("exception while initializing module BrokenStartModule: cannot start"));
    EXPECT_EQ(container->FailedCount(), 1u);
}

}  // namespace
}  // namespace kernel::test

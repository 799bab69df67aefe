#include "kernel/services/ServiceResolver.h"

#include <gtest/gtest.h>

#include "kernel/KernelFixture.h"
#include "foundation/log/LoggerModules.h"
#include "kernel/tasks/BaseTask.h"
#include "kernel/tasks/RoutineTask.h"
#include "meta/Registry.h"
#include "meta/TypeBuilder.h"

namespace kernel::test {
namespace {

class IAlpha : public virtual IService {};
class IBeta : public virtual IService {};
class NotAService {};

// A task that ends as told as soon as it runs.
class EndingTask : public BaseTask {
public:
    explicit EndingTask(TaskEnding ending) : ending_(ending) {}
    using BaseTask::Cancel;
    using BaseTask::Start;
    ITask<>& Start(float) override {
        InvokeDone(ending_);
        return *this;
    }
    void Cancel() override {}
    TaskEnding Handle() override { return ending_; }

private:
    TaskEnding ending_;
};

// A provider that initialises after `frames` frames, or fails at once; it counts its
// initialisations.
class Provider : public IAlpha, public IBeta {
public:
    Provider(bool succeeds = true, int frames = 0) : succeeds_(succeeds), frames_(frames) {}
    std::shared_ptr<ITask<>> GetInitializer(IServiceResolver& resolver) override {
        ++inits;
        if (!succeeds_) return std::make_shared<EndingTask>(TaskEnding::Cancelled);
        const int frames = frames_;
        return resolver.TaskFactory().FromEnumerableAction([frames] { return Init(frames); });
    }
    static eng::Routine Init(int frames) {
        for (int i = 0; i < frames; ++i) co_yield eng::NextFrame{};
    }
    int inits = 0;

private:
    bool succeeds_;
    int frames_;
};

class AlphaFactoryProduct : public IAlpha {
public:
    std::shared_ptr<ITask<>> GetInitializer(IServiceResolver&) override {
        return std::make_shared<EndingTask>(TaskEnding::Done);
    }
};

class ServiceResolverTest : public KernelFixture {
protected:
    ServiceResolverTest() {
        meta::Registry::Global().Type<AlphaFactoryProduct>("test::AlphaFactoryProduct").Implements<IAlpha, IService>();
        resolver = std::make_unique<ServiceResolver>(*host, foundation::LoggerModules::GameApplication);
        resolver->AddServices({ServiceType::Of<IAlpha>(), ServiceType::Of<IBeta>()});
    }
    std::shared_ptr<Provider> Dormant(int priority, bool succeeds = true, int frames = 0) {
        auto provider = std::make_shared<Provider>(succeeds, frames);
        resolver->AddProvider(provider, priority);
        return provider;
    }
    std::unique_ptr<ServiceResolver> resolver;
};

TEST_F(ServiceResolverTest, LowerPriorityFirstAndAFailedProviderIsNeverTriedAgain) {
    auto five = Dormant(5);
    auto failing = Dormant(-1, false);
    EXPECT_EQ(resolver->Get<IAlpha>(), five);
    EXPECT_EQ(failing->inits, 1);
    EXPECT_TRUE(log.Contains("failed to initalize provider Provider for service IAlpha"));
    // The same provider serves the second interface without a second initialisation.
    EXPECT_EQ(resolver->Get<IBeta>(), five);
    EXPECT_EQ(five->inits, 1);
    EXPECT_TRUE(log.Contains("adding service IBeta, provided by Provider"));
    EXPECT_EQ(resolver->Providers().size(), 1u);
    EXPECT_EQ(failing->inits, 1);
}

TEST_F(ServiceResolverTest, FactoryProductsAreRemadeUntilOneInitialises) {
    int made = 0;
    bool fail = true;
    resolver->AddProvider<AlphaFactoryProduct>([&] {
        ++made;
        auto product = std::make_shared<AlphaFactoryProduct>();
        if (fail) product = nullptr;
        return product;
    });
    EXPECT_EQ(resolver->Get<IAlpha>(), nullptr);
    EXPECT_EQ(resolver->Get<IAlpha>(), nullptr);
    fail = false;
    auto served = resolver->Get<IAlpha>();
    ASSERT_NE(served, nullptr);
    EXPECT_EQ(resolver->Get<IAlpha>(), served);
    EXPECT_EQ(made, 3);
    EXPECT_TRUE(log.Contains("successfully iniialized provider AlphaFactoryProduct for service IAlpha"));
    // IBeta is not implemented by the factory's class: the factory is never asked for it.
    EXPECT_EQ(resolver->Get<IBeta>(), nullptr);
    EXPECT_EQ(made, 3);
}

TEST_F(ServiceResolverTest, HandlerFormWaitsForAnInitialiserOverFramesAndAnswersOverlappingCallers) {
    auto slow = Dormant(0, true, 3);
    std::vector<std::shared_ptr<IAlpha>> answers;
    for (int i = 0; i < 2; ++i) {
        resolver->Get<IAlpha>(std::function<void(TaskEnding, std::shared_ptr<IAlpha>)>(
            [&](TaskEnding ending, std::shared_ptr<IAlpha> provider) {
                EXPECT_EQ(ending, TaskEnding::Done);
                answers.push_back(provider);
            }));
    }
    EXPECT_TRUE(answers.empty());
    engine.RunFrames(5);
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[0], slow);
    EXPECT_EQ(answers[1], slow);
    EXPECT_EQ(slow->inits, 1);
    // Cached now: answered before Get returns.
    bool atOnce = false;
    resolver->Get<IAlpha>(std::function<void(TaskEnding, std::shared_ptr<IAlpha>)>(
        [&](TaskEnding, std::shared_ptr<IAlpha>) { atOnce = true; }));
    EXPECT_TRUE(atOnce);
}

TEST_F(ServiceResolverTest, ASynchronousRequestDoesNotInitialiseAProviderThatIsBeingInitialised) {
    auto slow = Dormant(0, true, 2);
    std::shared_ptr<IAlpha> answer;
    resolver->Get<IAlpha>(std::function<void(TaskEnding, std::shared_ptr<IAlpha>)>(
        [&](TaskEnding, std::shared_ptr<IAlpha> provider) { answer = provider; }));
    EXPECT_EQ(resolver->Get<IAlpha>(), nullptr);  // not ready yet, and not started a second time
    engine.RunFrames(4);
    EXPECT_EQ(answer, slow);
    EXPECT_EQ(slow->inits, 1);
    EXPECT_EQ(resolver->Get<IAlpha>(), slow);
}

TEST_F(ServiceResolverTest, HandlerFormWithoutProviderAnswersCancelled) {
    TaskEnding got = TaskEnding::Done;
    bool called = false;
    resolver->Get<IBeta>(std::function<void(TaskEnding, std::shared_ptr<IBeta>)>(
        [&](TaskEnding ending, std::shared_ptr<IBeta> provider) {
            got = ending;
            called = provider == nullptr;
        }));
    engine.RunFrames(1);
    EXPECT_TRUE(called);
    EXPECT_EQ(got, TaskEnding::Cancelled);
}

// A provider whose initialiser resolves another service synchronously.
class Nesting : public IBeta {
public:
    std::shared_ptr<ITask<>> GetInitializer(IServiceResolver& resolver) override {
        inner = resolver.Get<IAlpha>();
        return resolver.TaskFactory().NullTask();
    }
    std::shared_ptr<IAlpha> inner;
};

TEST_F(ServiceResolverTest, NestedSynchronousResolution) {
    auto alpha = Dormant(1);
    auto nesting = std::make_shared<Nesting>();
    resolver->AddProvider(nesting, 0);
    EXPECT_EQ(resolver->Get<IBeta>(), nesting);
    EXPECT_EQ(nesting->inner, alpha);
}

TEST_F(ServiceResolverTest, RegistrationRules) {
    EXPECT_FALSE(resolver->AddService(ServiceType::Of<NotAService>()));
    EXPECT_TRUE(log.Contains("cannot add incompatible type NotAService to loader of IService"));
    EXPECT_TRUE(resolver->AddService(ServiceType::Of<IAlpha>()));
    EXPECT_TRUE(log.Contains("service IAlpha already handled by this container"));
    EXPECT_EQ(resolver->AddServices({ServiceType::Of<IAlpha>(), ServiceType::Of<NotAService>()}), 0);
    auto provider = std::make_shared<Provider>();
    EXPECT_EQ(resolver->AddProviders({provider, provider}), 1);
    resolver->AddProvider(provider, 3);
    EXPECT_TRUE(log.Contains("provider Provider already handled by this container"));

    // A type never added: a notice, then only dormant providers and factories are asked.
    class IGamma : public virtual IService {};
    EXPECT_EQ(resolver->Get<IGamma>(), nullptr);
    EXPECT_TRUE(log.Contains("requested service IGamma is not known to this container!"));
}

}  // namespace
}  // namespace kernel::test

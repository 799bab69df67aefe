/*
 * Tests how ServiceResolver finds, initialises and caches the provider of a requested interface.
 * Providers are added dormant with a priority, or as factories, and are initialised only when a
 * Get needs them. The synchronous Get answers at once or with null, while the handler form can
 * wait for initialisers that take frames. The providers here count their initialisations or fail
 * in chosen ways, so the tests can prove that each is started once and that failures fall through
 * to the next candidate. The fixture supplies a resolver that already knows IAlpha and IBeta.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/Behaviour.h"
#include "foundation/log/LoggerModules.h"
#include "kernel/KernelFixture.h"
#include "kernel/services/ServiceResolver.h"
#include "kernel/tasks/BaseTask.h"
#include "kernel/tasks/RoutineTask.h"
#include "meta/Registry.h"
#include "meta/TypeBuilder.h"

namespace kernel::test {
namespace {

// Virtual inheritance gives a class that implements both interfaces a single IService base, so
// converting it to IService is not ambiguous.
class IAlpha : public virtual IService {};
class IBeta : public virtual IService {};
// Has no IService base, so that the registration test has a type the resolver must refuse.
class NotAService {};

// A task that ends as told as soon as it runs.
class EndingTask : public BaseTask {
public:
    explicit EndingTask(TaskEnding ending) : ending_(ending) {}
    using BaseTask::Cancel;
    using BaseTask::Start;
    // Ends inside the call and ignores the time-out. The using declarations above keep the
    // inherited overloads visible, which this override would otherwise hide.
    ITask<>& Start(float) override {
        InvokeDone(ending_);
        return *this;
    }
    // Nothing to stop: the task has already ended by the time Start returns.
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
    // The counter goes up before the outcome is chosen, so failed attempts are counted too. A
    // failing provider returns a task that ends Cancelled, and a working one returns a routine
    // made by the resolver's own task factory.
    std::shared_ptr<ITask<>> GetInitializer(IServiceResolver& resolver) override {
        ++inits;
        if (!succeeds_) return std::make_shared<EndingTask>(TaskEnding::Cancelled);
        // Copied to a local so that the lambda captures the number and not the provider, and the
        // routine does not depend on the provider's lifetime.
        const int frames = frames_;
        return resolver.TaskFactory().FromEnumerableAction([frames] { return Init(frames); });
    }
    // The count is a by-value parameter, so the coroutine keeps its own copy across suspensions.
    // With 0 it ends without yielding, which is what lets a synchronous Get succeed.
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
    // The product class is registered with its interfaces because a factory is added by class,
    // before an instance exists that could be examined. The registry is global, but the resolver
    // is new for each test.
    ServiceResolverTest() {
        meta::Registry::Global()
            .Type<AlphaFactoryProduct>("test::AlphaFactoryProduct")
            .Implements<IAlpha, IService>();
        resolver =
            std::make_unique<ServiceResolver>(*host, foundation::LoggerModules::GameApplication);
        resolver->AddServices({ServiceType::Of<IAlpha>(), ServiceType::Of<IBeta>()});
    }
    // Adds a provider without initialising it and returns the shared pointer, so a test can
    // compare it with the answer and read its counter afterwards.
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
    // Priority -1 is tried before 5. The first provider ends Cancelled, so the same call moves on
    // and returns the second.
    EXPECT_EQ(resolver->Get<IAlpha>(), five);
    EXPECT_EQ(failing->inits, 1);
    EXPECT_TRUE(log.Contains("failed to initalize provider Provider for service IAlpha"));
    // The same provider serves the second interface without a second initialisation.
    EXPECT_EQ(resolver->Get<IBeta>(), five);
    EXPECT_EQ(five->inits, 1);
    EXPECT_TRUE(log.Contains("adding service IBeta, provided by Provider"));
    // Counts providers and not services: the one working provider serves two interfaces, and the
    // failed one is not included.
    EXPECT_EQ(resolver->Providers().size(), 1u);
    EXPECT_EQ(failing->inits, 1);
}

TEST_F(ServiceResolverTest, FactoryProductsAreRemadeUntilOneInitialises) {
    int made = 0;
    bool fail = true;
    // The lambda reads the flag by reference, so the test can switch the factory from failing to
    // working between requests.
    resolver->AddProvider<AlphaFactoryProduct>([&] {
        ++made;
        auto product = std::make_shared<AlphaFactoryProduct>();
        if (fail) product = nullptr;
        return product;
    });
    EXPECT_EQ(resolver->Get<IAlpha>(), nullptr);
    EXPECT_EQ(resolver->Get<IAlpha>(), nullptr);
    fail = false;
    // The two failed requests each called the factory once, so this is the third call. The request
    // after it is answered from the cache, which leaves the count at 3.
    auto served = resolver->Get<IAlpha>();
    ASSERT_NE(served, nullptr);
    EXPECT_EQ(resolver->Get<IAlpha>(), served);
    EXPECT_EQ(made, 3);
    EXPECT_TRUE(
        log.Contains("successfully iniialized provider AlphaFactoryProduct for service IAlpha"));
    // IBeta is not implemented by the factory's class: the factory is never asked for it.
    EXPECT_EQ(resolver->Get<IBeta>(), nullptr);
    EXPECT_EQ(made, 3);
}

TEST_F(ServiceResolverTest,
       HandlerFormWaitsForAnInitialiserOverFramesAndAnswersOverlappingCallers) {
    auto slow = Dormant(0, true, 3);
    std::vector<ServiceRef<IAlpha>> answers;
    // The second request arrives while the first initialisation is still running. It must join
    // that one, as the single count in inits proves below.
    for (int i = 0; i < 2; ++i) {
        resolver->Get<IAlpha>(std::function<void(TaskEnding, ServiceRef<IAlpha>)>(
            [&](TaskEnding ending, ServiceRef<IAlpha> provider) {
                EXPECT_EQ(ending, TaskEnding::Done);
                answers.push_back(provider);
            }));
    }
    EXPECT_TRUE(answers.empty());
    // Five frames leave room for the three yields plus the resolver's own steps.
    engine.RunFrames(5);
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[0], slow);
    EXPECT_EQ(answers[1], slow);
    EXPECT_EQ(slow->inits, 1);
    // Cached now: answered before Get returns.
    bool atOnce = false;
    resolver->Get<IAlpha>(std::function<void(TaskEnding, ServiceRef<IAlpha>)>(
        [&](TaskEnding, ServiceRef<IAlpha>) { atOnce = true; }));
    EXPECT_TRUE(atOnce);
}

TEST_F(ServiceResolverTest, ASynchronousRequestDoesNotInitialiseAProviderThatIsBeingInitialised) {
    auto slow = Dormant(0, true, 2);
    ServiceRef<IAlpha> answer;
    resolver->Get<IAlpha>(std::function<void(TaskEnding, ServiceRef<IAlpha>)>(
        [&](TaskEnding, ServiceRef<IAlpha> provider) { answer = provider; }));
    // The synchronous form cannot wait for frames, so it returns null instead of blocking. The
    // earlier handler request is not disturbed and still gets its answer.
    EXPECT_EQ(resolver->Get<IAlpha>(), nullptr);  // not ready yet, and not started a second time
    engine.RunFrames(4);
    EXPECT_EQ(answer, slow);
    EXPECT_EQ(slow->inits, 1);
    EXPECT_EQ(resolver->Get<IAlpha>(), slow);
}

TEST_F(ServiceResolverTest, HandlerFormWithoutProviderAnswersCancelled) {
    // Starts as Done so that the final check for Cancelled can pass only if the handler really
    // wrote it.
    TaskEnding got = TaskEnding::Done;
    bool called = false;
    resolver->Get<IBeta>(std::function<void(TaskEnding, ServiceRef<IBeta>)>(
        [&](TaskEnding ending, ServiceRef<IBeta> provider) {
            // The flag becomes true only if the handler ran and was given a null provider, so one
            // check covers both.
            got = ending;
            called = provider == nullptr;
        }));
    engine.RunFrames(1);
    EXPECT_TRUE(called);
    EXPECT_EQ(got, TaskEnding::Cancelled);
}

// A provider whose initialiser breaks in one of the ways a provider can.
class BrokenProvider : public IAlpha {
public:
    enum class Fault { ThrowsWhenAsked, ThrowsWhenStarted, GivesNone };
    // A task whose start throws before it ends.
    class ThrowingTask : public EndingTask {
    public:
        ThrowingTask() : EndingTask(TaskEnding::Done) {}
        // Throws before InvokeDone is reached, so handlers waiting for the ending are not called.
        // The resolver has to treat the exception itself as the failure.
        ITask<>& Start(float) override { throw std::runtime_error("start broke"); }
    };
    explicit BrokenProvider(Fault fault) : fault_(fault) {}
    std::shared_ptr<ITask<>> GetInitializer(IServiceResolver&) override {
        // Counted before the switch, so that attempts which throw are included.
        ++inits;
        switch (fault_) {
            case Fault::ThrowsWhenAsked:
                throw std::runtime_error("asking broke");
            case Fault::ThrowsWhenStarted:
                return std::make_shared<ThrowingTask>();
            // Leaves the switch to reach the null return, which stands for a provider with no task
            // to offer.
            case Fault::GivesNone:
                break;
        }
        return nullptr;
    }
    int inits = 0;

private:
    Fault fault_;
};

TEST_F(ServiceResolverTest, HandlerFormCountsABrokenProviderAsFailedAndGoesOnToTheFactories) {
    using Fault = BrokenProvider::Fault;
    struct Case {
        const char* what;
        Fault fault;
        const char* line;
    } cases[] = {
        {"initialiser throws when asked for", Fault::ThrowsWhenAsked,
         "exception while initializing provider BrokenProvider: asking broke"},
        {"initialiser throws when started", Fault::ThrowsWhenStarted,
         "exception while initializing provider BrokenProvider: start broke"},
        {"no initialiser", Fault::GivesNone, "provider BrokenProvider gave no initializer"},
    };
    for (const Case& c : cases) {
        log.Clear();
        // A new resolver for each row is needed because a resolver remembers which providers
        // failed and which product it cached.
        resolver =
            std::make_unique<ServiceResolver>(*host, foundation::LoggerModules::GameApplication);
        resolver->AddServices({ServiceType::Of<IAlpha>()});
        // The factory is the fallback: it should be asked once the broken dormant provider has
        // been ruled out.
        resolver->AddProvider<AlphaFactoryProduct>(
            [] { return std::make_shared<AlphaFactoryProduct>(); });
        auto broken = std::make_shared<BrokenProvider>(c.fault);
        resolver->AddProvider(broken, 0);
        std::vector<ServiceRef<IAlpha>> answers;
        auto ask = [&] {
            resolver->Get<IAlpha>(std::function<void(TaskEnding, ServiceRef<IAlpha>)>(
                [&](TaskEnding ending, ServiceRef<IAlpha> provider) {
                    EXPECT_EQ(ending, TaskEnding::Done) << c.what;
                    answers.push_back(provider);
                }));
        };
        ask();
        // Asked twice in a row before frames run, to show that both callers are answered whether
        // or not the first attempt has already failed.
        ask();
        engine.RunFrames(2);
        ASSERT_EQ(answers.size(), 2u) << c.what;
        EXPECT_NE(dynamic_cast<AlphaFactoryProduct*>(answers[0].Get()), nullptr) << c.what;
        // Both callers must get the same product; a second instance would mean that the factory
        // had been used twice.
        EXPECT_EQ(answers[1], answers[0]) << c.what;
        EXPECT_TRUE(log.Contains(c.line)) << c.what;
        EXPECT_TRUE(log.Contains("failed to initalize provider BrokenProvider for service IAlpha"))
            << c.what;
        EXPECT_TRUE(resolver->IsProviderKnown(*broken)) << c.what;  // failed, so known
        EXPECT_EQ(resolver->Providers().size(), 1u)
            << c.what;  // the product; the broken one failed
        // Later callers are answered too, and the broken provider is not asked again.
        ask();
        EXPECT_EQ(answers.size(), 3u) << c.what;
        EXPECT_EQ(resolver->Get<IAlpha>(), answers[0]) << c.what;
        EXPECT_EQ(broken->inits, 1) << c.what;
    }
}

TEST_F(ServiceResolverTest, SynchronousFormTreatsAMissingInitialiserAsFailed) {
    auto none = std::make_shared<BrokenProvider>(BrokenProvider::Fault::GivesNone);
    resolver->AddProvider(none, 0);
    // Priority 1 places this after the provider without an initialiser at 0, so it is reached only
    // if the null task counts as a failure.
    auto fallback = Dormant(1);
    EXPECT_EQ(resolver->Get<IAlpha>(), fallback);
    EXPECT_TRUE(log.Contains("failed to initalize provider BrokenProvider for service IAlpha"));
    EXPECT_EQ(resolver->Providers().size(), 1u);
}

TEST_F(ServiceResolverTest, OneProviderOfTwoTypesRequestedTogetherIsInitialisedOnce) {
    // Two frames of initialisation keep the provider busy while the second interface is requested,
    // so the two requests overlap on one object.
    auto slow = Dormant(0, true, 2);
    ServiceRef<IAlpha> alpha;
    ServiceRef<IBeta> beta;
    resolver->Get<IAlpha>(std::function<void(TaskEnding, ServiceRef<IAlpha>)>(
        [&](TaskEnding, ServiceRef<IAlpha> provider) { alpha = provider; }));
    resolver->Get<IBeta>(std::function<void(TaskEnding, ServiceRef<IBeta>)>(
        [&](TaskEnding, ServiceRef<IBeta> provider) { beta = provider; }));
    engine.RunFrames(4);
    EXPECT_EQ(alpha, slow);
    EXPECT_EQ(beta, slow);
    EXPECT_EQ(slow->inits, 1);
    // One entry although two services are active, because the same object stands behind both.
    EXPECT_EQ(resolver->ActiveProviders().size(), 1u);
    EXPECT_EQ(resolver->Providers().size(), 1u);
    // Success is reported once for the provider, not once for each interface it ends up serving.
    EXPECT_EQ(log.Count("successfully iniialized provider Provider"), 1);
}

// A provider that the world owns: a component of a scene object.
class ComponentProvider : public eng::Behaviour, public IAlpha {
public:
    std::shared_ptr<ITask<>> GetInitializer(IServiceResolver& resolver) override {
        return resolver.TaskFactory().NullTask();
    }
};

TEST_F(ServiceResolverTest, ADestroyedProviderIsNoLongerHandedOut) {
    eng::SceneObject* object = eng::SceneObject::Create("provider");
    auto* component = object->AddComponent<ComponentProvider>();
    // The scene object owns the component, so the resolver is given a watching reference and no
    // shared pointer. That reference turns empty when the component is destroyed.
    resolver->AddProvider(ServiceRef<IService>::Watch(component), 0);
    ServiceRef<IAlpha> served = resolver->Get<IAlpha>();
    EXPECT_EQ(served.Get(), component);
    EXPECT_EQ(resolver->ActiveProviders().size(), 1u);
    eng::SceneObject::Destroy(object);
    engine.RunFrames(1);
    // The copy held by the caller turns empty as well, so destruction is visible to earlier
    // receivers and not just to the resolver.
    EXPECT_FALSE(served);
    EXPECT_TRUE(resolver->ActiveProviders().empty());
    // Unprovided again: the factory serves now.
    resolver->AddProvider<AlphaFactoryProduct>(
        [] { return std::make_shared<AlphaFactoryProduct>(); });
    ServiceRef<IAlpha> again = resolver->Get<IAlpha>();
    EXPECT_NE(dynamic_cast<AlphaFactoryProduct*>(again.Get()), nullptr);
    EXPECT_TRUE(log.Contains("provider of service IAlpha is gone"));
}

// A provider whose initialiser resolves another service synchronously.
class Nesting : public IBeta {
public:
    std::shared_ptr<ITask<>> GetInitializer(IServiceResolver& resolver) override {
        // Calls back into the resolver while it is still resolving IBeta, so the resolver must not
        // hold state that a nested request would corrupt.
        inner = resolver.Get<IAlpha>();
        return resolver.TaskFactory().NullTask();
    }
    ServiceRef<IAlpha> inner;
};

TEST_F(ServiceResolverTest, NestedSynchronousResolution) {
    // The priorities matter here: Provider also implements IBeta, so at a lower number than
    // Nesting it would serve the outer request and the nested call would not happen.
    auto alpha = Dormant(1);
    auto nesting = std::make_shared<Nesting>();
    resolver->AddProvider(nesting, 0);
    EXPECT_EQ(resolver->Get<IBeta>(), nesting);
    EXPECT_EQ(nesting->inner, alpha);
}

TEST_F(ServiceResolverTest, RegistrationRules) {
    EXPECT_FALSE(resolver->AddService(ServiceType::Of<NotAService>()));
    EXPECT_TRUE(log.Contains("cannot add incompatible type NotAService to loader of IService"));
    // Adding a known service again returns true and logs a notice, whereas an incompatible type
    // returns false.
    EXPECT_TRUE(resolver->AddService(ServiceType::Of<IAlpha>()));
    EXPECT_TRUE(log.Contains("service IAlpha already handled by this container"));
    // The result counts services newly added: IAlpha is already known and NotAService is refused,
    // which gives 0.
    EXPECT_EQ(resolver->AddServices({ServiceType::Of<IAlpha>(), ServiceType::Of<NotAService>()}),
              0);
    auto provider = std::make_shared<Provider>();
    // The same instance twice in one list is registered once, so the count is 1.
    EXPECT_EQ(resolver->AddProviders({provider, provider}), 1);
    resolver->AddProvider(provider, 3);
    EXPECT_TRUE(log.Contains("provider Provider already handled by this container"));

    // A type never added: a notice, then only dormant providers and factories are asked.
    class IGamma : public virtual IService {};
    // The registered provider implements IAlpha and IBeta but not IGamma, so nothing matches and
    // the answer is null.
    EXPECT_EQ(resolver->Get<IGamma>(), nullptr);
    EXPECT_TRUE(log.Contains("requested service IGamma is not known to this container!"));
}

}  // namespace
}  // namespace kernel::test

/*
 * Checks how contexts that share one type registry bind keys, make objects and inject them. The
 * fixture registers the sample types for each test, then makes a root context and a child that
 * joins it; tests bind through a context's injection binder and read back instances, bindings or
 * exceptions. A binding marked CrossContext is seen from the other contexts too, while a plain one
 * is seen only where it was made and hides a shared one there. The sample types report back
 * through plain fields, and two of them through a log pointer used by their destructors.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "meta/TypeBuilder.h"
#include "platform/ioc/Context.h"

namespace {

// Null except in the one test that sets it, so the destructors below check it before writing.
std::vector<std::string>* destroyed = nullptr;  // where test objects note their end

struct Logger {
    std::vector<std::string> lines;
};

struct ICounter {
    virtual ~ICounter() = default;
    virtual int Next() = 0;
};

struct Padding {
    virtual ~Padding() = default;
    long pad = 0;
};

// Padding first: a pointer to ICounter differs from a pointer to the Counter.
struct Counter : Padding, ICounter {
    // Starts at 0, so the first Next() returns 1. Tests read it directly to see a call that was
    // made through the interface.
    int n = 0;
    int Next() override { return ++n; }
};

// Has one required point and two optional ones: without a Logger binding it cannot be made, while
// counter and label just stay null.
struct Service {
    Logger* logger = nullptr;
    ICounter* counter = nullptr;
    std::string* label = nullptr;
    // Counts PostConstruct calls, so 1 means initialised once, neither skipped nor repeated.
    int posts = 0;
    template <class I>
    void Inject(I& in) {
        in(logger);
        in.Optional(counter);
        // The name is part of the key, so this point is filled by the std::string bound as
        // "label".
        in.Optional(label, "label");
    }
    void PostConstruct() { ++posts; }
    ~Service() {
        if (destroyed) destroyed->push_back("Service");
    }
};

// Made once per request and holding on to a Service.
struct Request {
    // A shared pointer, because Service may be bound to give a new instance per request, and a
    // plain pointer would leave that instance without an owner.
    std::shared_ptr<Service> service;
    template <class I>
    void Inject(I& in) {
        in(service);
    }
};

struct Client {
    Service* service = nullptr;
    template <class I>
    void Inject(I& in) {
        in(service);
    }
    ~Client() {
        // The text depends on whether a Service was injected. Which object went first is shown by
        // the order of the entries in the log.
        if (destroyed) destroyed->push_back(service ? "Client of a live Service" : "Client");
    }
};

// Singletons injected with each other.
struct Egg;
// Points at an Egg that points back, so making either one leads to itself again. Both points are
// required, so neither can be left out to break the circle.
struct Hen {
    Egg* egg = nullptr;
    template <class I>
    void Inject(I& in) {
        in(egg);
    }
};
struct Egg {
    Hen* hen = nullptr;
    template <class I>
    void Inject(I& in) {
        in(hen);
    }
};

// A per-request type that asks for itself.
struct Loop {
    // Bound per request, each Loop would need another new Loop without end, so the request has to
    // fail instead of recursing.
    std::shared_ptr<Loop> next;
    template <class I>
    void Inject(I& in) {
        in(next);
    }
};

// Left out of the registry in SetUp: binding it is accepted, but making or injecting it throws.
struct Unregistered {};

struct ContextTest : ::testing::Test {
    // Declared ahead of the contexts built on it, so it is destroyed after them.
    meta::Registry registry;
    // Optional, so that SetUp can register the types before a context exists and a test can end a
    // context early.
    std::optional<ioc::Context> root;
    std::optional<ioc::Context> child;

    void SetUp() override {
        registry.Type<Logger>("test::Logger");
        registry.Type<Counter>("test::Counter").Implements<ICounter>();
        registry.Type<Service>("test::Service");
        registry.Type<Request>("test::Request");
        registry.Type<Client>("test::Client");
        registry.Type<Hen>("test::Hen");
        registry.Type<Egg>("test::Egg");
        registry.Type<Loop>("test::Loop");
        // The order decides the roles: the first context made while there is none becomes the
        // root, and the next one joins it.
        root.emplace(registry);
        child.emplace(registry);
    }
    void TearDown() override {
        // The child goes before the root it joined. Both must be gone before the next test, whose
        // first context would otherwise not be the root. Resetting one that a test has already
        // ended does nothing.
        child.reset();
        root.reset();
    }
    ioc::InjectionBinder& Root() { return root->Injection(); }
    ioc::InjectionBinder& Child() { return child->Injection(); }
};

TEST_F(ContextTest, FirstContextIsTheRootAndLaterOnesJoinIt) {
    EXPECT_TRUE(root->IsRoot());
    EXPECT_EQ(ioc::Context::First(), &*root);
    EXPECT_EQ(child->Root(), &*root);
    // Detaches the child while both contexts still exist; from then on its Root() is null.
    root->RemoveContext(*child);
    EXPECT_EQ(child->Root(), nullptr);
    child.reset();
    root.reset();
    EXPECT_EQ(ioc::Context::First(), nullptr);
}

TEST_F(ContextTest, SingletonIsMadeInjectedAndInitialisedOnce) {
    Root().Bind<Logger>().ToSingleton().CrossContext();
    Root().Bind<Service>().ToSingleton();
    Service* service = Root().GetInstance<Service>();
    ASSERT_NE(service, nullptr);
    // Asking again must give the same address. Since posts is read after this, a second
    // PostConstruct would show there as 2.
    EXPECT_EQ(Root().GetInstance<Service>(), service);
    EXPECT_EQ(service->logger, Root().GetInstance<Logger>());
    EXPECT_EQ(service->counter, nullptr);  // optional and unbound
    EXPECT_EQ(service->posts, 1);
}

TEST_F(ContextTest, OwnBindingHidesASharedOne) {
    Root().Bind<Logger>().ToSingleton().CrossContext();
    Child().Bind<Logger>().ToSingleton();
    // A third context without a Logger of its own, so its request falls through to the shared
    // binding, while the child's request stops at its own.
    ioc::Context other(registry);
    Logger* shared = Root().GetInstance<Logger>();
    EXPECT_NE(Child().GetInstance<Logger>(), shared);
    EXPECT_EQ(other.Injection().GetInstance<Logger>(), shared);
    EXPECT_FALSE(Child().GetBinding<Logger>()->IsCrossContext());
    EXPECT_TRUE(Root().GetBinding<Logger>()->IsCrossContext());
}

TEST_F(ContextTest, ContextOnlyBindingsStayInTheirContext) {
    Root().Bind<Counter>().ToSingleton();
    EXPECT_NO_THROW(Root().GetInstance<Counter>());
    // For a key that is not bound, GetBinding answers with null and GetInstance throws.
    EXPECT_EQ(Child().GetBinding<Counter>(), nullptr);
    EXPECT_THROW(Child().GetInstance<Counter>(), ioc::InjectionError);
}

TEST_F(ContextTest, TwoBindingsOfOneClassGiveTwoInstances) {
    Root().Bind<ICounter>().To<Counter>().ToSingleton().CrossContext();
    // The keys differ, ICounter and Counter, so each binding makes its own object although both
    // lead to the same class.
    Child().Bind<Counter>().ToSingleton();
    ICounter* viaInterface = Child().GetInstance<ICounter>();
    Counter* viaClass = Child().GetInstance<Counter>();
    // The cast makes both sides point at the ICounter part, so a difference means two objects and
    // not just two bases of one.
    EXPECT_NE(static_cast<ICounter*>(viaClass), viaInterface);
    EXPECT_EQ(Root().GetInstance<ICounter>(), viaInterface);
}

TEST_F(ContextTest, TwoKeysShareOneInstance) {
    Root().Bind<ICounter, Counter>().To<Counter>().ToSingleton().CrossContext();
    Counter* counter = Child().GetInstance<Counter>();
    ICounter* asInterface = Child().GetInstance<ICounter>();
    EXPECT_EQ(asInterface, static_cast<ICounter*>(counter));
    // Padding comes first, so the ICounter part lies further into the object and the raw addresses
    // differ. Handing out the unadjusted address under the ICounter key would break the Next()
    // call below.
    EXPECT_NE(static_cast<void*>(asInterface), static_cast<void*>(counter));
    asInterface->Next();
    EXPECT_EQ(counter->n, 1);
}

TEST_F(ContextTest, RebindingLeavesExactlyOneBinding) {
    // Find, remove from the shared store only, bind afresh across contexts.
    const auto rebind = [](ioc::InjectionBinder& binder) {
        // GetBinding also finds a shared binding made through another context. The second call,
        // from the child, thus removes the root's binding first; without that, CrossContext()
        // would meet a key already taken.
        if (binder.GetBinding<Logger>()) binder.UnbindShared<Logger>();
        binder.Bind<Logger>().ToSingleton().CrossContext();
    };
    rebind(Root());  // nothing bound yet: a plain binding
    Logger* first = Root().GetInstance<Logger>();
    rebind(Child());
    Logger* second = Child().GetInstance<Logger>();
    EXPECT_NE(first, second);
    EXPECT_EQ(Root().GetInstance<Logger>(), second);
    // The root can remove the binding that the child made, because shared bindings are kept in one
    // store. Afterwards neither context finds it.
    EXPECT_TRUE(Root().UnbindShared<Logger>());
    EXPECT_EQ(Root().GetBinding<Logger>(), nullptr);
    EXPECT_EQ(Child().GetBinding<Logger>(), nullptr);
}

TEST_F(ContextTest, BindingConflictsAreBinderErrors) {
    Root().Bind<Logger>().ToSingleton();
    // A second binding of the same key in one context throws in Bind itself; the same type under
    // another name is a different key.
    EXPECT_THROW(Root().Bind<Logger>(), ioc::BinderError);
    EXPECT_NO_THROW(Root().Bind<Logger>("other"));
    Child().Bind<Counter>().CrossContext();
    // Bind succeeds here, as Counter is free in the root's own store. The throw comes from
    // CrossContext(), which finds the key taken in the shared store.
    EXPECT_THROW(Root().Bind<Counter>().CrossContext(), ioc::BinderError);
    // The move that failed left the binding where it was made.
    ASSERT_NE(Root().GetBinding<Counter>(), nullptr);
    EXPECT_FALSE(Root().GetBinding<Counter>()->IsCrossContext());
    EXPECT_TRUE(Child().GetBinding<Counter>()->IsCrossContext());
    // A two-key binding conflicts on either key.
    EXPECT_THROW((Root().Bind<ICounter, Logger>()), ioc::BinderError);
    // ICounter was free and Logger was taken: the free key must not stay bound when the other one
    // conflicts.
    EXPECT_EQ(Root().GetBinding<ICounter>(), nullptr);
}

TEST_F(ContextTest, AMoveAcrossContextsThatConflictsOnOneKeyKeepsEveryKeyBoundHere) {
    Child().Bind<ICounter>().To<Counter>().ToSingleton().CrossContext();
    // In the shared store Counter is free but ICounter is taken. The move has to fail as a whole;
    // shifting Counter alone would split the binding between two stores.
    EXPECT_THROW((Root().Bind<Counter, ICounter>().To<Counter>().ToSingleton().CrossContext()),
                 ioc::BinderError);
    Counter* counter = Root().GetInstance<Counter>();
    ASSERT_NE(counter, nullptr);
    // Both keys still lead to one singleton, and the root's own ICounter hides the shared one.
    EXPECT_EQ(Root().GetInstance<ICounter>(), static_cast<ICounter*>(counter));
    EXPECT_NE(Child().GetInstance<ICounter>(), static_cast<ICounter*>(counter));  // the shared one
}

TEST_F(ContextTest, NamedBindingsAreDistinctFromUnnamedOnes) {
    Root().Bind<Logger>().ToSingleton();
    Root().Bind<Logger>("audit").ToSingleton();
    EXPECT_NE(Root().GetInstance<Logger>(), Root().GetInstance<Logger>("audit"));
    // An unknown name throws and does not fall back to the unnamed Logger.
    EXPECT_THROW(Root().GetInstance<Logger>("missing"), ioc::InjectionError);
    std::string label = "tag";
    Root().Bind<std::string>("label").ToValue(&label);
    Root().Bind<Service>().ToSingleton();
    // The optional point receives the very address that was bound.
    EXPECT_EQ(Root().GetInstance<Service>()->label, &label);
}

TEST_F(ContextTest, UnboundRequestsAreInjectionErrors) {
    struct Case {
        const char* what;
        std::function<void(ioc::InjectionBinder&)> request;
    };
    // Binding does not need the type to be registered; the error comes when an instance is asked
    // for.
    Root().Bind<Unregistered>().ToSingleton();
    Root().Bind<Request>();
    const std::vector<Case> cases = {
        {"unbound key", [](auto& b) { b.template GetInstance<Logger>(); }},
        {"unbound required point",
         [](auto& b) {
             // Logger is not bound yet, so the required point of Service cannot be filled. This
             // binding stays in place and is used again after the loop.
             b.template Bind<Service>().ToSingleton();
             b.template GetInstance<Service>();
         }},
        {"unregistered type", [](auto& b) { b.template GetInstance<Unregistered>(); }},
        {"per-request instance without ownership",
         [](auto& b) { b.template GetInstance<Request>(); }},
    };
    for (const Case& c : cases) {
        EXPECT_THROW(c.request(Root()), ioc::InjectionError) << c.what;
    }
    // A failed singleton is not kept half made.
    Root().Bind<Logger>().ToSingleton();
    // With Logger bound, the Service that failed in the loop is made from the start, and posts of
    // 1 shows that it was finished.
    EXPECT_EQ(Root().GetInstance<Service>()->posts, 1);
}

TEST_F(ContextTest, TypeBindingMakesANewInstancePerRequest) {
    Root().Bind<Logger>().ToSingleton();
    Root().Bind<Service>();
    Root().Bind<Request>();
    const auto a = Root().GetShared<Service>();
    const auto b = Root().GetShared<Service>();
    // Both pointers are held at the same time, so different addresses mean two live objects.
    EXPECT_NE(a, b);
    EXPECT_EQ(a->logger, b->logger);
    EXPECT_EQ(a->posts, 1);
    // Each Request is new and gets a new Service, since Service is bound per request as well.
    EXPECT_NE(Root().GetShared<Request>()->service, Root().GetShared<Request>()->service);
}

TEST_F(ContextTest, InjectionResolvesInTheContextThatAsked) {
    Root().Bind<Service>().ToSingleton().CrossContext();
    Child().Bind<Logger>().ToSingleton();
    // The binding is shared, but its Logger is looked up from the asking context, and the root has
    // none. The failure keeps nothing, so the child can still make the Service below.
    EXPECT_THROW(Root().GetInstance<Service>(), ioc::InjectionError);
    Service* service = Child().GetInstance<Service>();
    EXPECT_EQ(service->logger, Child().GetInstance<Logger>());
    EXPECT_EQ(Root().GetInstance<Service>(), service);  // made once, then shared
}

TEST_F(ContextTest, ValuesAreTakenWhenBound) {
    Logger logger;
    auto counter = std::make_shared<Counter>();
    Root().Bind<Logger>().ToValue(&logger).CrossContext();
    Root().Bind<ICounter>().ToValue(counter);
    EXPECT_EQ(Child().GetInstance<Logger>(), &logger);
    // Bound as a Counter under the ICounter key, so the value read back must point at the ICounter
    // part of the same object.
    EXPECT_EQ(Root().GetShared<ICounter>().get(), static_cast<ICounter*>(counter.get()));
    EXPECT_EQ(Root().GetBinding<ICounter>()->Form(), ioc::BindingForm::Value);

    // A null value may be bound, but asking for it throws as if there were no instance.
    Root().Bind<Logger>("none").ToValue(static_cast<Logger*>(nullptr));
    EXPECT_THROW(Root().GetInstance<Logger>("none"), ioc::InjectionError);
}

TEST_F(ContextTest, InjectsExistingObjects) {
    Root().Bind<Logger>().ToSingleton();
    Service service;
    // Fills an object that the caller owns and then runs its PostConstruct, hence posts is 1.
    Root().Inject(service);
    EXPECT_EQ(service.logger, Root().GetInstance<Logger>());
    EXPECT_EQ(service.posts, 1);
    Unregistered stranger;
    EXPECT_THROW(Root().Inject(stranger), ioc::InjectionError);
}

TEST_F(ContextTest, SingletonsInjectedWithEachOtherFindEachOther) {
    Root().Bind<Hen>().ToSingleton();
    Root().Bind<Egg>().ToSingleton();
    Hen* hen = Root().GetInstance<Hen>();
    // Going from the hen to her egg and back must reach the same Hen, not a second one.
    EXPECT_EQ(hen->egg->hen, hen);
    Root().Bind<Loop>();
    EXPECT_THROW(Root().GetShared<Loop>(), ioc::InjectionError);
}

TEST_F(ContextTest, MadeSingletonsOutliveTheirBindingAndGoNewestFirst) {
    std::vector<std::string> log;
    destroyed = &log;
    {
        // Lives in an inner block so that its end can be watched while log still exists.
        ioc::Context context(registry);
        auto& binder = context.Injection();
        binder.Bind<Logger>().ToSingleton();
        binder.Bind<Service>().ToSingleton();
        binder.Bind<Client>().ToSingleton();
        Client* client = binder.GetInstance<Client>();  // makes Service on the way
        // Removes the key only. The Service already made stays with the context, so the client's
        // plain pointer remains good until the context ends.
        EXPECT_TRUE(binder.Unbind<Service>());
        EXPECT_EQ(binder.GetBinding<Service>(), nullptr);
        EXPECT_EQ(client->service->logger, binder.GetInstance<Logger>());  // still alive
        EXPECT_TRUE(log.empty());
    }
    // Cleared while log still exists; objects destroyed later, in TearDown or in another test,
    // would otherwise write through a dangling pointer.
    destroyed = nullptr;
    // Service was finished before the Client that waited for it, so newest first means Client goes
    // first. Logger writes no entry.
    EXPECT_EQ(log, (std::vector<std::string>{"Client of a live Service", "Service"}));
}

}  // namespace

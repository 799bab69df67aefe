// The kit's bridge into the game context: found once the kernel and "GameRoot" exist and empty
// again once they go; names, the Stuff forms and commands.
#include <gtest/gtest.h>

#include "kit/KitFixture.h"
#include "kit/core/QuibRoot.h"
#include "meta/Registry.h"
#include "meta/TypeBuilder.h"

namespace kit::test {
namespace {

// Exercises the static QuibRoot calls against the game context's injection. One fixture begins
// without a kernel and starts it inside the test, so the context can be watched appearing and
// going. The other registers the counter, signal and command types in the global meta registry
// before its tests bind them, by name or without one, and compare the binding pointers and
// instances they get back. The bindings live in the context, while the command's run count is
// static and has to be reset by the test that reads it.
class Counter {
public:
    virtual ~Counter() = default;
    int value = 0;
};
class DoubleCounter : public Counter {};
class PingSignal : public ioc::Signal<> {};
class PingCommand : public ioc::Command {
public:
    // Static, so the count can be read without a pointer to the command instance that ran.
    static inline int runs = 0;
    void Execute() override { ++runs; }
};

class NoKernelRoot : public presentation::test::PresentationFixture {
protected:
    // Passing false leaves the kernel unstarted, so the test body can use QuibRoot first and call
    // StartKernel itself.
    NoKernelRoot() : PresentationFixture(false) {}
};

TEST_F(NoKernelRoot, TheContextIsEmptyBeforeTheKernelAndAfterGameRootGoes) {
    EXPECT_EQ(QuibRoot::Context(), nullptr);
    EXPECT_EQ(QuibRoot::Bind<PingSignal>(), nullptr);
    EXPECT_TRUE(console.Contains("QuibRoot->Bind: there is no game context, nothing is bound"));
    StartKernel();
    ASSERT_NE(QuibRoot::Context(), nullptr);
    EXPECT_EQ(QuibRoot::Context(), contextRoot->GameContext());
    eng::SceneObject::Destroy(contextRoot->GameRoot()->Owner());
    // The frame lets the destruction take effect before the context is read again.
    engine.RunFrames(1);
    EXPECT_EQ(QuibRoot::Context(), nullptr);
}

class Root : public KitFixture {
protected:
    // googletest builds a new fixture for each test, so in one process these registrations run
    // again against the same global registry and must tolerate repeats.
    Root() {
        meta::Registry& registry = meta::Registry::Global();
        registry.Type<Counter>("test::Counter");
        registry.Type<DoubleCounter>("test::DoubleCounter").Base<Counter>();
        registry.Type<PingSignal>("test::PingSignal");
        registry.Type<PingCommand>("test::PingCommand");
    }
};

TEST_F(Root, NamedAndUnnamedBindingsAreDistinct) {
    ASSERT_NE(QuibRoot::Bind<Counter>(), nullptr);
    ASSERT_NE(QuibRoot::Bind<Counter>("3"), nullptr);
    Counter* unnamed = QuibRoot::GetInstance<Counter>();
    Counter* named = QuibRoot::GetInstance<Counter>("3");
    EXPECT_NE(unnamed, named);
    EXPECT_EQ(QuibRoot::GetInstance<Counter>(), unnamed);  // a singleton
    QuibRoot::Unbind<Counter>("3");
    // Asks the injector for the binding itself: the one named "3" is gone and the unnamed one
    // stays, so Unbind removes just the name it was given.
    EXPECT_EQ(QuibRoot::Context()->Injection().GetBinding<Counter>("3"), nullptr);
    EXPECT_NE(QuibRoot::Context()->Injection().GetBinding<Counter>(), nullptr);
}

TEST_F(Root, StuffFormsKeepAnExistingBinding) {
    struct Case {
        const char* what;
        std::function<ioc::Binding*()> first;
        std::function<ioc::Binding*()> stuff;
    };
    auto firstValue = std::make_shared<Counter>();
    firstValue->value = 1;
    auto secondValue = std::make_shared<Counter>();
    secondValue->value = 2;
    const meta::TypeInfo& doubler = *meta::Registry::Global().Find<DoubleCounter>();
    // Each row binds under its own name, so the rows can't affect one another and their instances
    // can still be resolved after the loop.
    const Case cases[] = {
        {"a value", [&] { return QuibRoot::BindValue<Counter>(firstValue, "v"); },
         [&] { return QuibRoot::StuffBindValue<Counter>(secondValue, "v"); }},
        {"a singleton", [] { return QuibRoot::Bind<Counter>("s"); },
         [] { return QuibRoot::StuffBind<Counter>("s"); }},
        {"a compile-time type", [] { return QuibRoot::BindType<Counter, DoubleCounter>("t"); },
         [] { return QuibRoot::StuffBindType<Counter, DoubleCounter>("t"); }},
        {"a run-time type", [&] { return QuibRoot::BindType<Counter>(doubler, "r"); },
         [&] { return QuibRoot::StuffBindType<Counter>(doubler, "r"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ioc::Binding* first = c.first();
        ASSERT_NE(first, nullptr);
        // The same pointer means the Stuff call handed back the earlier binding instead of
        // replacing it.
        EXPECT_EQ(c.stuff(), first);
    }
    // Reads 1, not 2: the value offered by the Stuff form was dropped.
    EXPECT_EQ(QuibRoot::GetInstance<Counter>("v")->value, 1);
    // The cast compiles because Counter has a virtual destructor; a non-null result shows that a
    // request for the base yields the derived type.
    EXPECT_NE(dynamic_cast<DoubleCounter*>(QuibRoot::GetInstance<Counter>("r")), nullptr);
    EXPECT_NE(dynamic_cast<DoubleCounter*>(QuibRoot::GetInstance<Counter>("t")), nullptr);
    // Only where none exists does a Stuff form bind.
    EXPECT_NE(QuibRoot::StuffBind<Counter>("fresh"), nullptr);
    EXPECT_NE(QuibRoot::GetInstance<Counter>("fresh"), nullptr);
}

TEST_F(Root, ACommandWithoutANameRunsOnEveryDispatch) {
    PingCommand::runs = 0;
    ASSERT_NE(QuibRoot::Bind<PingSignal>(), nullptr);
    // The extra parentheses keep the macro from splitting its argument at the comma between the
    // template arguments.
    ASSERT_NE((QuibRoot::BindCommand<PingSignal, PingCommand>()), nullptr);
    QuibRoot::GetInstance<PingSignal>()->Dispatch();
    QuibRoot::GetInstance<PingSignal>()->Dispatch();
    EXPECT_EQ(PingCommand::runs, 2);
}

}  // namespace
}  // namespace kit::test

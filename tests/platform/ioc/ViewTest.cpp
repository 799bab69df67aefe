/*
 * Checks how components in a scene take part in injection. A view looks among its parents for a
 * component that holds a context and is injected from there, or it is handed to a context through
 * AddView. Scene objects can be destroyed while a context still has them bound, so such a binding
 * has to notice this and read as empty. The tests run a frame after Destroy before they look at
 * the outcome.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/SceneObject.h"
#include "engine/test/TestEngine.h"
#include "meta/TypeBuilder.h"
#include "platform/ioc/Context.h"
#include "platform/ioc/View.h"

namespace {

struct Settings {
    int volume = 3;
};

// Owns a context, like the components that hold the program's contexts.
class ContextHolder : public eng::Behaviour, public ioc::IContextView {
public:
    explicit ContextHolder(meta::Registry& registry)
        : context_(std::make_unique<ioc::Context>(registry)) {}
    // This is how a view gets from the holder to the context. The holder keeps ownership, so the
    // pointer is good only while the holder lives.
    ioc::Context* GetContext() const override { return context_.get(); }

private:
    std::unique_ptr<ioc::Context> context_;
};

class Panel : public ioc::View {
public:
    Settings* settings = nullptr;
    // Counts PostConstruct calls, which shows how often the panel was injected to the end.
    int injections = 0;
    template <class I>
    void Inject(I& in) {
        in(settings);
    }
    void PostConstruct() { ++injections; }
};

class Speaker : public eng::Behaviour {};

class Listener : public ioc::View {
public:
    // A weak reference: Get() gives null once the speaker is destroyed, where a plain pointer
    // would dangle.
    eng::Ref<Speaker> speaker;
    template <class I>
    void Inject(I& in) {
        // Optional, so that a listener can be added even when the speaker is unbound or already
        // destroyed.
        in.Optional(speaker);
    }
};

struct IChime {
    virtual ~IChime() = default;
    virtual int Ring() = 0;
};

// IChime has no tie to the engine, so with only an IChime pointer in hand it takes a look at the
// object behind it to learn that it belongs to the scene.
class Chime : public eng::Behaviour, public IChime {
public:
    int Ring() override { return 1; }
};

// Takes the chime as if the context kept it alive.
struct RawChimeUser {
    IChime* chime = nullptr;
    template <class I>
    void Inject(I& in) {
        in(chime);
    }
};

struct ViewTest : ::testing::Test {
    eng::test::TestEngine engine;
    meta::Registry registry;
    Settings settings;

    void SetUp() override {
        registry.Type<Panel>("test::Panel");
        registry.Type<Listener>("test::Listener");
        registry.Type<IChime>("test::IChime");
        // Gives the registry both sides of Chime, the engine base and the interface.
        registry.Type<Chime>("test::Chime").Base<eng::Behaviour>().Implements<IChime>();
        registry.Type<RawChimeUser>("test::RawChimeUser");
    }
};

TEST_F(ViewTest, ViewsFindTheContextAmongTheirParents) {
    eng::SceneObject* root = eng::SceneObject::Create("root");
    auto* holder = root->AddComponent<ContextHolder>(registry);
    // Bound before the panel is made, since a panel is injected while it is being added and its
    // settings are required.
    holder->GetContext()->Injection().Bind<Settings>().ToValue(&settings);
    auto* panel = eng::SceneObject::Create("panel", root)->AddComponent<Panel>();
    EXPECT_TRUE(panel->RegisteredWithContext());
    EXPECT_EQ(panel->ViewContext(), holder->GetContext());
    EXPECT_EQ(panel->settings, &settings);

    eng::SceneObject* lone = eng::SceneObject::Create("lone");
    auto* stray = lone->AddComponent<Panel>();
    EXPECT_FALSE(stray->RegisteredWithContext());
    // No parent holds a context, so the stray panel is left uninjected and no error is raised.
    EXPECT_EQ(stray->settings, nullptr);

    eng::SceneObject::Destroy(panel->Owner());
    engine.RunFrames(1);
    // Gone from its context: adding another view still works.
    holder->GetContext()->AddView(*stray);
    EXPECT_EQ(stray->settings, &settings);
}

TEST_F(ViewTest, AddingAViewInjectsItAndTheViewsBeneathItOnce) {
    ioc::Context context(registry);
    context.Injection().Bind<Settings>().ToValue(&settings);
    eng::SceneObject* top = eng::SceneObject::Create("top");
    auto* upper = top->AddComponent<Panel>();
    auto* lower = eng::SceneObject::Create("lower", top)->AddComponent<Panel>();
    EXPECT_FALSE(lower->RegisteredWithContext());  // no context among its parents

    context.AddView(*upper);
    context.AddView(*upper);
    // lower was already reached through upper, which it sits beneath. Neither this call nor the
    // repeated one above may run PostConstruct again, so both counts stay at 1.
    context.AddView(*lower);
    EXPECT_TRUE(lower->RegisteredWithContext());
    EXPECT_EQ(lower->settings, &settings);
    EXPECT_EQ(upper->injections, 1);
    EXPECT_EQ(lower->injections, 1);
}

TEST_F(ViewTest, EngineObjectsBoundAsValuesAreHeldWeakly) {
    ioc::Context context(registry);
    auto* speaker = eng::SceneObject::Create("speaker")->AddComponent<Speaker>();
    context.Injection().Bind<Speaker>().ToValue(speaker);
    eng::SceneObject* holder = eng::SceneObject::Create("listeners");

    auto* first = holder->AddComponent<Listener>();
    context.AddView(*first);
    EXPECT_EQ(first->speaker.Get(), speaker);

    eng::SceneObject::Destroy(speaker->Owner());
    engine.RunFrames(1);
    EXPECT_EQ(first->speaker.Get(), nullptr);
    // The binding outlives the speaker: it is still found, but it holds no instance, and asking
    // for one throws.
    EXPECT_FALSE(context.Injection().GetBinding<Speaker>()->HasInstance());
    EXPECT_THROW(context.Injection().GetInstance<Speaker>(), ioc::InjectionError);

    auto* second = holder->AddComponent<Listener>();
    context.AddView(*second);  // optional points stay empty
    EXPECT_EQ(second->speaker.Get(), nullptr);
}

TEST_F(ViewTest, AWorldComponentBoundThroughAnInterfaceReadsEmptyOnceDestroyed) {
    ioc::Context context(registry);
    auto* chime = eng::SceneObject::Create("chime")->AddComponent<Chime>();
    // The cast leaves only the interface type to bind by, yet the end of the component must be
    // noticed all the same.
    context.Injection().Bind<IChime>().ToValue(static_cast<IChime*>(chime));
    EXPECT_EQ(context.Injection().GetInstance<IChime>(), static_cast<IChime*>(chime));

    eng::SceneObject::Destroy(chime->Owner());
    engine.RunFrames(1);
    EXPECT_FALSE(context.Injection().GetBinding<IChime>()->HasInstance());
    EXPECT_THROW(context.Injection().GetInstance<IChime>(), ioc::InjectionError);
}

TEST_F(ViewTest, AWorldObjectIsRefusedAtAPlainPointerPointNamingBothTypes) {
    ioc::Context context(registry);
    auto* chime = eng::SceneObject::Create("chime")->AddComponent<Chime>();
    context.Injection().Bind<IChime>().ToValue(static_cast<IChime*>(chime));
    RawChimeUser user;
    // Caught by hand because the message is checked as well as the type of the exception.
    try {
        context.Injection().Inject(user);
        ADD_FAILURE() << "the plain pointer point took a world object";
    } catch (const ioc::InjectionError& error) {
        const std::string what = error.what();
        // The key type and the real type are both expected. "test::IChime" does not contain
        // "test::Chime", so the second search cannot be met by the first name.
        EXPECT_NE(what.find("test::IChime"), std::string::npos) << what;
        EXPECT_NE(what.find("test::Chime"), std::string::npos) << what;
    }
    // The refusal must come before anything is written to the field.
    EXPECT_EQ(user.chime, nullptr);
}

}  // namespace

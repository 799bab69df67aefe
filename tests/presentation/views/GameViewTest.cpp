#include <gtest/gtest.h>

#include "engine/World.h"
#include "meta/Registry.h"
#include "meta/TypeBuilder.h"
#include "presentation/PresentationFixture.h"
#include "presentation/views/GameView.h"
#include "presentation/views/MainView.h"

namespace presentation::test {
namespace {

// Steps of views that may be gone by the time the test reads them.
struct Tally {
    static inline int registers = 0;
    static inline int removed = 0;
};

// Counts its steps; what it was injected with shows where it registered.
template <class Base>
class CountingView : public Base {
public:
    int registers = 0;
    int injections = 0;
    int added = 0;
    int removed = 0;
    void PostConstruct() { ++injections; }

protected:
    void OnRegister() override {
        Base::OnRegister();
        ++registers;
        ++Tally::registers;
    }
    void AddListeners() override { ++added; }
    void RemoveListeners() override {
        ++removed;
        ++Tally::removed;
    }
};

class PanelView : public CountingView<GameView> {};
class ToggleView : public CountingView<MainView> {};

class GameViewTest : public PresentationFixture {
protected:
    explicit GameViewTest(bool withKernel = true) : PresentationFixture(withKernel) {
        meta::Registry& registry = meta::Registry::Global();
        registry.Type<PanelView>("test::PanelView").Base<GameView>();
        registry.Type<ToggleView>("test::ToggleView").Base<MainView>();
        Tally::registers = Tally::removed = 0;
    }

    // A panel with a child panel, woken together as a scene or template load wakes them.
    std::pair<PanelView*, PanelView*> MakeTree() {
        eng::SceneObject* parent = eng::SceneObject::Create("panel");
        parent->SetActive(false);
        auto* outer = parent->AddComponent<PanelView>();
        auto* inner = eng::SceneObject::Create("child", parent)->AddComponent<PanelView>();
        parent->SetActive(true);
        return {outer, inner};
    }
};

TEST_F(GameViewTest, AViewTreeRegistersOnceWithTheGameContext) {
    auto [outer, inner] = MakeTree();
    for (PanelView* view : {outer, inner}) {
        EXPECT_TRUE(view->RegisteredWithContext());
        EXPECT_EQ(view->ViewContext(), &Game());
        EXPECT_EQ(view->injections, 1);
        EXPECT_EQ(view->registers, 1);
        EXPECT_EQ(view->added, 1);
        EXPECT_EQ(view->Tag(), "PanelView");
        // The game context's own start signal, not the main context's.
        EXPECT_EQ(view->startSignal.get(), Game().Injection().GetInstance<kernel::StartSignal>());
        EXPECT_NE(view->logger, nullptr);
    }
    engine.RunFrames(2);
    outer->Owner()->SetActive(false);
    outer->Owner()->SetActive(true);
    engine.RunFrames(1);
    for (PanelView* view : {outer, inner}) {
        EXPECT_EQ(view->injections, 1);
        EXPECT_EQ(view->registers, 1);
        EXPECT_EQ(view->added, 1);
    }
}

TEST_F(GameViewTest, AMainViewRegistersWithTheMainContextAndLeavesItWhenDestroyed) {
    auto* toggle = eng::SceneObject::Create("toggle")->AddComponent<ToggleView>();
    EXPECT_EQ(toggle->ViewContext(), &Main());
    EXPECT_EQ(toggle->startSignal.get(), Main().Injection().GetInstance<kernel::StartSignal>());
    EXPECT_EQ(toggle->registers, 1);
    EXPECT_EQ(toggle->Tag(), "ToggleView");
    eng::World::Current().DestroyImmediate(toggle->Owner());
    EXPECT_EQ(Tally::removed, 1);
    // Gone from the main context: a later view is still added there alone.
    auto* next = eng::SceneObject::Create("next")->AddComponent<ToggleView>();
    EXPECT_EQ(next->ViewContext(), &Main());
}

TEST_F(GameViewTest, WithoutAGameRootAViewLogsTheErrorAndStaysUnregistered) {
    eng::World::Current().DestroyImmediate(contextRoot->GameRoot()->Owner());
    auto* panel = eng::SceneObject::Create("panel")->AddComponent<PanelView>();
    engine.RunFrames(1);
    EXPECT_TRUE(console.Contains("Error loading game context, Game Root (the bootstrap) is null"));
    EXPECT_FALSE(panel->RegisteredWithContext());
    EXPECT_EQ(panel->registers, 0);
    EXPECT_EQ(panel->logger, nullptr);
    EXPECT_EQ(panel->Tag(), "");
}

// A view registered after its creation (here by a context that adds it) runs OnRegister in its
// start; destroyed before that start, it still unregisters and removes its listeners.
TEST_F(GameViewTest, AViewRegisteredLaterRunsOnRegisterInStartAndUnregistersEvenWithoutIt) {
    eng::World::Current().DestroyImmediate(contextRoot->GameRoot()->Owner());
    auto* late = eng::SceneObject::Create("late")->AddComponent<PanelView>();
    auto* early = eng::SceneObject::Create("early")->AddComponent<PanelView>();
    Main().AddView(*late);
    Main().AddView(*early);
    EXPECT_EQ(Tally::registers, 0);
    eng::SceneObject::Destroy(early->Owner());
    engine.RunFrames(1);
    EXPECT_EQ(late->registers, 1);
    EXPECT_EQ(late->added, 1);
    EXPECT_EQ(Tally::registers, 1);  // the early view never ran OnRegister
    EXPECT_EQ(Tally::removed, 1);    // but removed its listeners when it went
}

class GameViewWithoutKernelTest : public GameViewTest {
protected:
    GameViewWithoutKernelTest() : GameViewTest(false) {}
};

TEST_F(GameViewWithoutKernelTest, AViewCreatedWithNoKernelDoesNotRegister) {
    auto [outer, inner] = MakeTree();
    auto* toggle = eng::SceneObject::Create("toggle")->AddComponent<ToggleView>();
    engine.RunFrames(2);
    for (const auto* view :
         {static_cast<const GameView*>(outer), static_cast<const GameView*>(inner),
          static_cast<const GameView*>(toggle)}) {
        EXPECT_FALSE(view->RegisteredWithContext());
        EXPECT_EQ(view->startSignal, nullptr);
        EXPECT_EQ(view->Tag(), "");
    }
    EXPECT_EQ(outer->registers + inner->registers + toggle->registers, 0);
    EXPECT_FALSE(console.Contains("Error loading game context"));
}

}  // namespace
}  // namespace presentation::test

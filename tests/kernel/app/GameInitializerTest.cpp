#include <gtest/gtest.h>

#include "kernel/KernelFixture.h"
#include "kernel/app/GameInitializer.h"
#include "kernel/tasks/Event.h"

namespace kernel::test {
namespace {

class GameInitializerTest : public KernelFixture {};

TEST_F(GameInitializerTest, AGoneInitializerNoLongerSwitchesSceneOnInitDone) {
    eng::SceneObject* boot = eng::SceneObject::Create("boot");
    boot->AddComponent<GameInitializer>()->openingScene = "Opening";
    engine.RunFrames(2);
    eng::SceneObject::Destroy(boot);
    engine.RunFrames(1);
    // A later initialisation that ends raises InitDone again.
    GameApplication::InitDone.Raise();
    engine.RunFrames(2);
    EXPECT_FALSE(log.Contains("switching to scene"));
}

// A splash screen that keeps what it is given (nothing runs it) and reports Done when told.
class HeldSplash : public eng::Behaviour, public ISplashScreen {
public:
    std::shared_ptr<ITask<>> Enqueue(RoutineMaker, std::string name) override {
        queued.push_back(std::move(name));
        return nullptr;
    }
    int SubscribeDone(std::function<void()> handler) override {
        return done_.Subscribe(std::move(handler));
    }
    bool IsDone() const override { return isDone_; }
    std::string ToString() const override { return "HeldSplash"; }
    void Finish() {
        isDone_ = true;
        done_.Raise();
    }
    std::vector<std::string> queued;

private:
    Event<> done_;
    bool isDone_ = false;
};

// A pre-initialisation service that reports success when told.
class HeldPreInit : public eng::Behaviour, public IApplicationPreInit {
public:
    void Init() override {}
    int SubscribeDone(std::function<void(bool)> handler) override {
        return done_.Subscribe(std::move(handler));
    }
    void Finish() { done_.Raise(true); }

private:
    Event<bool> done_;
};

TEST_F(GameInitializerTest, TheSplashOrTheKernelTimesTheSwitchByWhichEndsLast) {
    struct Case {
        const char* what;
        bool splashBeforePreInit;  // else the splash ends after the kernel
    };
    const Case cases[] = {
        {"splash done before the pre-initialisation: the kernel's InitDone switches", true},
        {"splash done after it: the splash's Done switches", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameApplication::ResetStatics();
        log.Clear();
        // The initializer comes last: it looks for its splash and services when created.
        eng::SceneObject* boot = eng::SceneObject::Create("boot");
        auto* splash = eng::SceneObject::Create("splash", boot)->AddComponent<HeldSplash>();
        auto* pre = eng::SceneObject::Create("pre", boot)->AddComponent<HeldPreInit>();
        boot->AddComponent<GameInitializer>();
        engine.RunFrames(1);
        // Queued while the pre-initialisation runs, so that a real splash has work to show for.
        EXPECT_EQ(splash->queued, std::vector<std::string>{"Build Game Application"});
        if (c.splashBeforePreInit) splash->Finish();
        pre->Finish();
        engine.RunFrames(1);
        EXPECT_FALSE(log.Contains("switching to scene"));
        GameApplication::InitDone.Raise();
        if (!c.splashBeforePreInit) {
            EXPECT_FALSE(log.Contains("switching to scene")) << "the splash still runs";
            splash->Finish();
        }
        EXPECT_EQ(log.Count("switching to scene MainMenu"), 1);
        eng::SceneObject::Destroy(boot);
        engine.RunFrames(1);
    }
}

}  // namespace
}  // namespace kernel::test

// What each context resolves once the game has booted, and the binder extensions.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "BootedGame.h"
#include "contexts/BinderExtensions.h"
#include "data/db/IGameDB.h"
#include "engine/test/ConsoleCapture.h"
#include "foundation/test/LogCapture.h"
#include "kernel/app/GameStateModel.h"
#include "kernel/interfaces/IAdServices.h"
#include "kernel/signals/KernelSignals.h"
#include "kernel/tasks/IRoutineRunner.h"
#include "kernel/ticker/TickerService.h"
#include "meta/TypeBuilder.h"
#include "online/connection/ConnectionHandler.h"
#include "online/connection/ConnectionSignals.h"
#include "online/network/NetworkCheck.h"
#include "platform/ioc/Errors.h"
#include "presentation/backkey/BackButtonService.h"
#include "publishing/services/NotificationSignals.h"
#include "publishing/yoxa/YoxaTypes.h"

namespace contextstest {
namespace {

using ioc::InjectionBinder;

// Each test gets its own booted game, because gtest builds a fresh fixture per test and the
// constructor boots it. The tests then reach the two contexts through the static accessors of
// BootedGame, Main() and Game(), and ask both for the same keys. What one test rebinds or destroys
// is therefore done to its own game.
class ContextResolution : public ::testing::Test {
protected:
    // All members are constructed before this body runs, so the console and log captures are
    // already in place when the boot starts to write.
    ContextResolution() { game.Boot(); }

    // Declaration order matters here: game comes last, so it is built after the sandbox and the
    // captures and destroyed before them.
    foundation::test::LoggerSandbox sandbox;
    eng::test::ConsoleCapture console;
    foundation::test::LogCapture log;
    BootedGame game;
};

// Looks at the binding and asks for no instance, so a key bound to a null provider still counts as
// resolved.
template <class T>
bool Resolves(InjectionBinder& binder) {
    return binder.GetBinding<T>() != nullptr;
}

// Asks both contexts for each key, so a row fails when a key is missing where it is bound and also
// when it leaks into a context that should not see it.
TEST_F(ContextResolution, EachKeyResolvesInTheContextsItIsBoundFor) {
    struct Case {
        const char* what;
        std::function<bool(InjectionBinder&)> resolves;
        bool inMain;
        bool inGame;
    };
    // The new-game signal is the one row expected to be absent from the game context. It shows
    // that the lookup can answer no, which the other rows could not prove.
    const Case cases[] = {
        {"StartSignal: each context its own", Resolves<kernel::StartSignal>, true, true},
        {"the new-game signal: main context only",
         Resolves<online::ConnectionAllowUserToStartNewGameSignal>, true, false},
        {"the switch-user signal: shared", Resolves<online::ConnectionAllowUserToSwitchUserSignal>,
         true, true},
        {"the database: shared value", Resolves<data::IGameDB>, true, true},
        {"the routine runner: shared", Resolves<kernel::IRoutineRunner>, true, true},
        {"the ticker service: shared", Resolves<kernel::TickerService>, true, true},
        {"the back key, bound by the start sequence", Resolves<kernel::IBackButtonService>, true,
         true},
        {"the back key by its class, bound by the last start command",
         Resolves<presentation::BackButtonService>, true, true},
        {"a null provider bound at start", Resolves<kernel::IRewardedAds>, true, true},
        {"a notification clicked: shared", Resolves<publishing::NotificationClickedSignal>, true,
         true},
        {"notifications received: shared", Resolves<publishing::NotificationsReceivedSignal>, true,
         true},
        {"the context view: each context its own",
         [](InjectionBinder& b) {
             // The view is bound under a name, which Resolves does not pass on, so this row needs
             // its own lookup.
             return b.GetBinding<eng::SceneObject>("contextView") != nullptr;
         },
         true, true},
    };
    for (const Case& c : cases) {
        // These are EXPECT checks, so one failing row does not hide the rows after it; the text of
        // the row tells which key failed.
        EXPECT_EQ(c.resolves(BootedGame::Main()), c.inMain) << c.what;
        EXPECT_EQ(c.resolves(BootedGame::Game()), c.inGame) << c.what;
    }
}

TEST_F(ContextResolution, SharedKeysGiveOneInstanceAndPerRequestKeysANewOne) {
    InjectionBinder& main = BootedGame::Main();
    InjectionBinder& gameContext = BootedGame::Game();
    // Both contexts resolve this key, as the table test shows, but each through its own binding,
    // so the two signals must be different objects.
    EXPECT_NE(main.GetInstance<kernel::StartSignal>(),
              gameContext.GetInstance<kernel::StartSignal>());
    EXPECT_EQ(main.GetInstance<online::NetworkCheck>(),
              gameContext.GetInstance<online::NetworkCheck>());
    EXPECT_EQ(main.GetInstance<kernel::GameStateModel>(),
              gameContext.GetInstance<kernel::GameStateModel>());
    // Unlike the shared keys above, two requests for this one give two different objects.
    EXPECT_NE(main.GetShared<online::ConnectionHandler>(),
              gameContext.GetShared<online::ConnectionHandler>());
    // The injector is shared: either context hands out the main context's.
    EXPECT_EQ(gameContext.GetInstance<ioc::InjectionBinder>(), &main);
    // One name leads to two objects: the main context answers with the owner of the root, the game
    // context with the owner of the game root below it.
    EXPECT_EQ(main.GetInstance<eng::SceneObject>("contextView"), BootedGame::Root()->Owner());
    EXPECT_EQ(gameContext.GetInstance<eng::SceneObject>("contextView"),
              BootedGame::Root()->GameRoot()->Owner());
    EXPECT_TRUE(main.GetInstance<kernel::GameStateModel>()->GameStarted());
}

TEST_F(ContextResolution, TheFirstLoadedSceneRunsTheGameContextsCommandsOnce) {
    // Either context hands out the game context's instance, which carries the once-binding.
    auto* fromMain = BootedGame::Main().GetInstance<kernel::FirstSceneLoadedSignal>();
    EXPECT_EQ(fromMain, BootedGame::Game().GetInstance<kernel::FirstSceneLoadedSignal>());
    // The second dispatch is the real check. With an ordinary binding the command would run again
    // and the count below would be 2.
    fromMain->Dispatch("CoverPage");
    fromMain->Dispatch("CoverPage");
    EXPECT_EQ(console.Count("FirstSceneLoadedCommand - Scene name :CoverPage"), 1);
}

TEST_F(ContextResolution, ReBindReplacesOnlyASharedBinding) {
    using Ext = kernel::ICrossContextInjectionBinderExtensions;
    InjectionBinder& gameContext = BootedGame::Game();
    // A class local to the test cannot have been bound by the boot, so ReBind surely starts
    // without a binding to replace.
    class Unbound : public ioc::Signal<> {};

    // Unbound: a plain binding of the binder's own context.
    Ext::ReBind<Unbound>(gameContext).ToSingleton();
    EXPECT_FALSE(gameContext.GetBinding<Unbound>()->IsCrossContext());
    EXPECT_EQ(BootedGame::Main().GetBinding<Unbound>(), nullptr);

    // Shared: exactly one binding remains, the new one, and every context sees it.
    // The old binding's singleton is held, so the new one cannot be mistaken for it.
    const auto before = gameContext.GetInstance<publishing::YoxaRestartAppSignal>();
    // ReBind only clears the way for a binding; the calls chained after it choose its lifetime and
    // share it again. The last comparison of this block needs CrossContext, since it looks the key
    // up from the main context.
    Ext::ReBind<publishing::YoxaRestartAppSignal>(gameContext).ToSingleton().CrossContext();
    EXPECT_NE(gameContext.GetInstance<publishing::YoxaRestartAppSignal>(), before);
    // Compares the binding objects, not the instances, so it shows that both contexts look at the
    // same single binding.
    EXPECT_EQ(BootedGame::Main().GetBinding<publishing::YoxaRestartAppSignal>(),
              gameContext.GetBinding<publishing::YoxaRestartAppSignal>());

    // An own binding stays, so binding afresh over it is the binder's conflict.
    EXPECT_THROW(Ext::ReBind<kernel::StartSignal>(gameContext), ioc::BinderError);
}

TEST_F(ContextResolution, WireSharesAPerRequestKeyAndSafeBindReusesACommandBinding) {
    class Service {
    public:
        virtual ~Service() = default;
    };
    class Impl : public Service {};
    // Tells the global type registry about the local class and its interface before Wire uses the
    // pair.
    meta::Registry::Global().Type<Impl>("contextstest::Impl").Implements<Service>();
    InjectionBinder& main = BootedGame::Main();
    kernel::ICrossContextInjectionBinderExtensions::Wire<Service, Impl>(main);
    // Wire was called on the main binder alone, yet the game context resolves Service too, and
    // each request gives a new object. The next two checks show the other half: Impl is a
    // singleton of the main context and stays invisible to the game context.
    EXPECT_NE(BootedGame::Game().GetShared<Service>(), main.GetShared<Service>());
    EXPECT_EQ(main.GetInstance<Impl>(), main.GetInstance<Impl>());
    EXPECT_EQ(BootedGame::Game().GetBinding<Impl>(), nullptr);

    ioc::CommandBinder& commands = BootedGame::Root()->MainContext()->Commands();
    ioc::CommandBinding& first =
        kernel::ICommandBinderExtensions::SafeBind<kernel::InitDoneSignal>(commands);
    // Compares addresses, so the second call must return the very binding the first one returned,
    // not an equal copy.
    EXPECT_EQ(&kernel::ICommandBinderExtensions::SafeBind<kernel::InitDoneSignal>(commands),
              &first);
}

TEST_F(ContextResolution, DestroyingTheGameRootSendsItsDestroySignalFirst) {
    kernel::GameRoot* root = BootedGame::Root()->GameRoot();
    int destroyed = 0;
    // The listener captures locals by reference, so the signal has to go out while this test is
    // still running; the frame run below sees to that.
    root->Context()->Injection().GetInstance<kernel::OnDestroySignal>()->AddListener([&] {
        ++destroyed;
        EXPECT_NE(root->Context()->Root(), nullptr);  // still joined when the signal goes out
    });
    // Destroy is followed by one frame before anything is checked, which gives the engine its
    // chance to carry the destruction out.
    eng::SceneObject::Destroy(root->Owner());
    game.engine->RunFrames(1);
    EXPECT_EQ(destroyed, 1);
    // Looks the context up through the outer root again, because the local root pointer must not
    // be used once its owner is destroyed.
    EXPECT_EQ(BootedGame::Root()->GameContext(), nullptr);
}

}  // namespace
}  // namespace contextstest

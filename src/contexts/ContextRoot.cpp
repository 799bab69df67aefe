/*
 * Brings up the main context, hangs the game context on a scene object of its own, and sends the
 * main context's StartSignal at the end of the frame. StartModule makes the two contexts and then
 * starts StartCoro, which waits before it dispatches, so the start commands find both contexts in
 * place. OnDestroyed sends the destroy signal and then takes the main context out of the tree. The
 * event hooks keep a reference to the main context's binder and look up a signal only when its
 * event arrives.
 */
#include "contexts/ContextRoot.h"

#include <string>
#include <type_traits>

#include "contexts/StartFailure.h"
#include "engine/SceneObject.h"
#include "foundation/log/CoreLogger.h"
#include "kernel/app/GameApplication.h"
#include "kernel/app/IApplicationEvents.h"
#include "kernel/interfaces/ISceneManager.h"
#include "kernel/services/IServiceResolver.h"
#include "kernel/signals/KernelSignals.h"
#include "online/SocialBindings.h"
#include "presentation/PresentationSignals.h"

namespace kernel {

namespace {
constexpr const char* kModule = "ContextRoot";
}

ContextRoot::ContextRoot() = default;
ContextRoot::~ContextRoot() = default;

eng::Routine ContextRoot::ModuleInitializer() { co_return; }

void ContextRoot::StartModule() {
    foundation::CoreLogger::LogDebug(kModule, "StartModule");
    // The order matters: GameContext rebinds cross-context rows, such as FirstSceneLoadedSignal,
    // that the MainContext constructor has already made.
    _mainContext = std::make_unique<kernel::MainContext>(*this);
    eng::SceneObject* gameRootObject = eng::SceneObject::Create("GameRoot");
    _gameRoot = gameRootObject->AddComponent<kernel::GameRoot>();
    _gameRoot->Init(*Owner());
    StartRoutine(StartCoro());
}

ioc::Context* ContextRoot::GameContext() const {
    return _gameRoot ? _gameRoot->GetContext() : nullptr;
}

eng::Routine ContextRoot::StartCoro() {
    co_yield eng::EndOfFrame{};
    try {
        // An exception that leaves the dispatch is caught here and reported as a start failure, so
        // it does not escape from the routine.
        _mainContext->SendStartSignal();
    } catch (...) {
        ReportStartFailure("the start sequence");
    }
}

void ContextRoot::OnDestroyed() {
    if (!_mainContext) return;
    // Nothing may make the games service for a world whose contexts are gone.
    online::UnbindGamesService();
    // Sent before the removal below, while the context is still part of the tree.
    _mainContext->SendOnDestroySignal();
    // First() may be null or this very context; only a different first context is asked to remove
    // this one.
    if (ioc::Context* first = ioc::Context::First(); first && first != _mainContext.get()) {
        first->RemoveContext(*_mainContext);
    }
}

namespace {
// The signal's instance at the moment of the event; nothing when the context does not bind it.
template <class S, class... A>
void DispatchBound(ioc::InjectionBinder& binder, const A&... values) {
    if (binder.GetBinding<S>()) binder.GetInstance<S>()->Dispatch(values...);
}
}  // namespace

void ContextRoot::HookupApplicationEvents() {
    ioc::InjectionBinder& binder = _mainContext->Injection();
    IApplicationEvents& events = GameApplication::Instance()->ApplicationEvents();
    events.Paused().Subscribe([&binder] { DispatchBound<GamePausedSignal>(binder); });
    events.Resumed().Subscribe(
        [&binder](float seconds) { DispatchBound<GameResumedSignal>(binder, seconds); });
    events.LostFocus().Subscribe([&binder] { DispatchBound<FocusLostSignal>(binder); });
    events.GainedFocus().Subscribe([&binder] { DispatchBound<FocusGainedSignal>(binder); });

    ServiceRef<ISceneManager> sceneManager =
        _moduleContainer->ServiceResolver().Get<ISceneManager>();
    // Without a scene manager the application events above stay hooked and just the scene events
    // are left out.
    if (!sceneManager) return;
    // The tag carries nothing but a type: std::type_identity<presentation::SceneLoadedSignal>{}
    // makes S that signal, so one generic lambda serves all six scene events.
    const auto hook = [&](SceneEvent event, auto tag) {
        using S = typename decltype(tag)::type;
        sceneManager->AddHandler(
            event, [&binder](const std::string& scene) { DispatchBound<S>(binder, scene); });
    };
    hook(SceneEvent::TransitionOutStarted,
         std::type_identity<presentation::SceneTransitionOutStartedSignal>{});
    hook(SceneEvent::TransitionOutEnded,
         std::type_identity<presentation::SceneTransitionOutEndedSignal>{});
    hook(SceneEvent::TransitionInStarted,
         std::type_identity<presentation::SceneTransitionInStartedSignal>{});
    hook(SceneEvent::TransitionInEnded,
         std::type_identity<presentation::SceneTransitionInEndedSignal>{});
    hook(SceneEvent::SceneLoadStarted, std::type_identity<presentation::SceneLoadStartedSignal>{});
    hook(SceneEvent::SceneLoaded, std::type_identity<presentation::SceneLoadedSignal>{});
}

}  // namespace kernel

/*
 * Registers a view with the context of its kind, runs its start-up work once and undoes both on
 * destruction. FireRegister is tried after creation and again at start, since registration may
 * succeed in either step.
 */
#include "presentation/views/GameView.h"

#include "engine/Console.h"
#include "kernel/app/GameApplication.h"
#include "kernel/modules/IContextRoot.h"
#include "meta/RuntimeTypeName.h"
#include "platform/ioc/Context.h"

namespace presentation {

void GameView::OnCreated() {
    // Runs before the base's OnCreated, so the context chosen by kind comes ahead of the base's
    // own search.
    RegisterView();
    ioc::View::OnCreated();
    FireRegister();
}

void GameView::OnStarted() {
    ioc::View::OnStarted();
    FireRegister();
}

void GameView::OnDestroyed() {
    if (RegisteredWithContext()) OnUnRegister();
    ioc::View::OnDestroyed();
}

void GameView::FireRegister() {
    if (!RegisteredWithContext() || _isRegisterFired) return;
    // Set before the call, so a nested FireRegister during OnRegister returns at once.
    _isRegisterFired = true;
    OnRegister();
}

void GameView::RegisterView() { RegisterWithContextType(ViewType::GameView); }

void GameView::OnRegister() {
    AddListeners();
    SetTag();
}

// typeid on the object gives the concrete class, so subclasses need no override to get their own
// tag.
void GameView::SetTag() { _tag = meta::RuntimeShortName(typeid(*this)); }

void GameView::OnUnRegister() {
    // The context that injected the view is the one its kind chose (or the one found among the
    // parents when there was no kernel).
    if (ioc::Context* context = ViewContext()) context->RemoveView(*this);
    RemoveListeners();
}

void GameView::RegisterWithContextType(ViewType viewType) {
    if (RegisteredWithContext()) return;
    kernel::IGameApplication* application = kernel::GameApplication::Instance();
    if (!application) return;
    kernel::IContextRoot* contextRoot = kernel::IContextRoot::Find(application->ModuleContainer());
    if (!contextRoot) return;
    switch (viewType) {
        case ViewType::MainView:
            // A missing main context leaves the view unregistered without a log, unlike a missing
            // game context.
            if (ioc::Context* main = contextRoot->MainContext()) main->AddView(*this);
            return;
        case ViewType::GameView:
            if (ioc::Context* game = contextRoot->GameContext()) {
                game->AddView(*this);
            } else {
                eng::Console::LogError(
                    "Error loading game context, Game Root (the bootstrap) is null");
            }
            return;
    }
}

}  // namespace presentation

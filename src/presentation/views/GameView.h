#pragma once
// Base of the scene components that take part in injection. A view registers itself when it is
// created: with the game context held by the "GameRoot" object, or, for a MainView, with the main
// context; both are found through the kernel's context root. Without a kernel the view base's
// search among the parents decides. Once registered, OnRegister runs exactly once (during creation
// when the view could register then, else during start); subclasses subscribe in AddListeners and
// unsubscribe in RemoveListeners, which runs when a registered view is destroyed.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/Logger.h"
#include "kernel/app/GameStateModel.h"
#include "kernel/signals/KernelSignals.h"
#include "platform/ioc/View.h"

namespace presentation {

class GameView : public ioc::View {
public:
    enum class ViewType : int32_t { GameView = 0, MainView = 1 };

    // Null until the view is registered; the base itself uses none of them.
    std::shared_ptr<kernel::StartSignal> startSignal;
    std::shared_ptr<kernel::StartSceneSignal> sceneStartSignal;
    std::shared_ptr<kernel::GameStateModel> gameStateModel;
    std::shared_ptr<eng::Logger> logger;

    template <class I>
    void Inject(I& in) {
        in(startSignal);
        in(sceneStartSignal);
        in(gameStateModel);
        in(logger);
    }

    void OnCreated() override;
    void OnStarted() override;
    void OnDestroyed() override;

    // The log tag: empty until OnRegister, then the concrete class's short name.
    const std::string& Tag() const { return _tag; }

protected:
    virtual void RegisterView();
    // Start-up work of a subclass, which calls the base first.
    virtual void OnRegister();
    virtual void SetTag();
    virtual void OnUnRegister();
    virtual void AddListeners() {}
    virtual void RemoveListeners() {}
    void RegisterWithContextType(ViewType viewType);

private:
    void FireRegister();

    bool _isRegisterFired = false;
    std::string _tag;
};

}  // namespace presentation

#pragma once
// The stage-1 start-up module that brings the injection contexts into being: the main context on
// this component, the game context on a "GameRoot" object beneath it (which survives scene
// loads), and at the end of that frame the main context's StartSignal.
#include <memory>

#include "contexts/GameRoot.h"
#include "contexts/MainContext.h"
#include "engine/Ref.h"
#include "kernel/modules/IContextRoot.h"
#include "kernel/modules/Module.h"
#include "platform/ioc/View.h"

namespace kernel {

class ContextRoot : public Module, public IContextRoot, public ioc::IContextView {
public:
    ContextRoot();
    ~ContextRoot() override;

    void StartModule() override;
    int Stage() const override { return 1; }
    void OnDestroyed() override;
    // Turns the kernel's application events and the scene manager's events into signals of the
    // main context. Nothing calls it at start-up.
    void HookupApplicationEvents();

    // Owned by the world; null once gone.
    kernel::GameRoot* GameRoot() const { return _gameRoot.Get(); }
    // Owned by this module.
    kernel::MainContext* MainContext() const override { return _mainContext.get(); }
    // Owned by the "GameRoot" component, which the world owns.
    ioc::Context* GameContext() const override;
    ioc::Context* GetContext() const override { return _mainContext.get(); }

protected:
    eng::Routine ModuleInitializer() override;

private:
    eng::Routine StartCoro();

    eng::Ref<kernel::GameRoot> _gameRoot;
    std::unique_ptr<kernel::MainContext> _mainContext;
};

}  // namespace kernel

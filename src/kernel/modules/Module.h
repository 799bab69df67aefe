#pragma once
// Base of start-up modules: a task factory on the kernel object (so a module hosts its own
// routines) whose initialisation is the routine ModuleInitializer, run with the container's
// resolver at hand.
#include "kernel/modules/IModule.h"
#include "kernel/tasks/TaskFactory.h"

namespace kernel {

class Module : public TaskFactory, public IModule {
public:
    std::shared_ptr<ITask<>> GetInitializer(IModuleContainer& moduleContainer) override;
    void StartModule() override {}
    void StopModule() override {}
    void Terminate() override {}
    void UpdateModule(float) override {}
    int Stage() const override { return loadingStage; }

    // Set on the module's object in content.
    int loadingStage = 0;

    template <class V>
    void Fields(V& v) {
        TaskFactory::Fields(v);
        v("loadingStage", loadingStage);
    }

protected:
    virtual eng::Routine ModuleInitializer() = 0;

    IModuleContainer* _moduleContainer = nullptr;
    IServiceResolver* _serviceResolver = nullptr;
};

}  // namespace kernel

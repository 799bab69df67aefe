#pragma once
// The kernel's start-up modules: found on the kernel object when the kernel is made, initialised
// by stage ranges (blocking, or side by side over frames), started once, and handed out by type,
// initialised on demand. A module goes from available to initialised or to failed, never back.
#include <functional>
#include <memory>
#include <typeindex>

#include "engine/SceneObject.h"
#include "foundation/Dictionary.h"
#include "kernel/modules/IModule.h"

namespace kernel {

class TaskFactory;

class ModuleContainer : public IModuleContainer {
public:
    // Discovers every active IModule component on `root` and below, in hierarchy order. Two
    // modules of one concrete type: the first is kept, the second is logged as an error.
    ModuleContainer(kernel::TaskFactory& taskFactory, IServiceResolver& serviceResolver,
                    eng::SceneObject& root);

    using IModuleContainer::Get;
    // Owned by the world, as a component under the container's root.
    IModule* Get(std::type_index type) override;
    void Get(std::type_index type, Handler handler) override;
    IServiceResolver& ServiceResolver() override { return serviceResolver_; }
    ITaskFactory& TaskFactory() override;

    // Initialises the available modules whose stage lies in [fromStage, toStage].
    void Init(int fromStage, int toStage);
    // The same side by side; `handler` runs once every initialiser of the range has ended.
    void Init(int fromStage, int toStage, std::function<void()> handler);
    void Start();
    void Stop();

    // The initialised modules, in the order they were recorded.
    // Owned by the world, as components under the container's root.
    std::vector<IModule*> Modules() const;
    bool IsStarted() const { return _started; }
    size_t FailedCount() const { return _failedModules.Count(); }

private:
    using ModuleMap = foundation::Dictionary<std::type_index, IModule*>;
    static std::type_index TypeOf(IModule& module) { return typeid(module); }
    std::vector<IModule*> InRange(int fromStage, int toStage) const;
    // The module's initialiser for a stage range; none is logged and fails the module.
    std::shared_ptr<ITask<>> StageInitializer(IModule& module);
    void StartOnDemand(IModule& module);

    ModuleMap _modules;
    ModuleMap _availableModules;
    ModuleMap _failedModules;
    bool _started = false;
    bool _stopped = false;
    kernel::TaskFactory& _taskFactory;
    IServiceResolver& serviceResolver_;
    foundation::Dictionary<IModule*, std::shared_ptr<ITask<>>> _modulesInInitState;
};

}  // namespace kernel

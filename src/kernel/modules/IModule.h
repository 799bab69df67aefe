#pragma once
// A start-up module: a component on the kernel object with a loading stage and an initialiser
// task. The module container initialises the modules stage by stage and starts them once.
#include <functional>
#include <memory>
#include <typeindex>

#include "kernel/tasks/ITask.h"

namespace kernel {

class IModuleContainer;
class IServiceResolver;
class ITaskFactory;

class IModule {
public:
    virtual ~IModule() = default;
    // None means the module cannot be initialised.
    virtual std::shared_ptr<ITask<>> GetInitializer(IModuleContainer& moduleContainer) = 0;
    virtual void StartModule() = 0;
    virtual void StopModule() = 0;
    virtual void Terminate() = 0;
    virtual void UpdateModule(float timeDelta) = 0;
    virtual int Stage() const = 0;
};

class IModuleContainer {
public:
    using Handler = std::function<void(TaskEnding, IModule*)>;

    virtual ~IModuleContainer() = default;
    // The module of that concrete type, initialised on demand; none when there is none or it is
    // being initialised right now.
    // The modules are components, owned by the world.
    template <class T>
    T* Get() {
        return dynamic_cast<T*>(Get(typeid(T)));
    }
    template <class T>
    void Get(std::function<void(TaskEnding, T*)> handler) {
        Get(typeid(T), [handler = std::move(handler)](TaskEnding ending, IModule* module) {
            handler(ending, dynamic_cast<T*>(module));
        });
    }
    virtual IModule* Get(std::type_index type) = 0;
    virtual void Get(std::type_index type, Handler handler) = 0;
    virtual IServiceResolver& ServiceResolver() = 0;
    virtual ITaskFactory& TaskFactory() = 0;
};

}  // namespace kernel

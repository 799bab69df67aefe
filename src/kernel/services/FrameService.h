#pragma once
// Base of service providers that live on the kernel object as components: the initialiser runs
// the routine InitService on the resolver's task factory.
#include "engine/Behaviour.h"
#include "kernel/interfaces/IService.h"

namespace kernel {

class ITaskFactory;

class FrameService : public eng::Behaviour, public virtual IService {
public:
    std::shared_ptr<ITask<>> GetInitializer(IServiceResolver& serviceResolver) override;

protected:
    // Ends at once unless a service brings its own.
    virtual eng::Routine InitService(IServiceResolver* resolver);

    ITaskFactory* _taskFactory = nullptr;
};

}  // namespace kernel

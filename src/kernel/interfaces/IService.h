#pragma once
// A framework service provider. The service resolver initialises a provider once, through the
// task it gets from GetInitializer, and hands it out when that task ended Done.
//
// Service interfaces derive virtually from IService, so that one provider implementing several of
// them is one IService.
#include <memory>

#include "kernel/tasks/ITask.h"

namespace kernel {

class IServiceResolver;

class IService {
public:
    virtual ~IService() = default;
    virtual std::shared_ptr<ITask<>> GetInitializer(IServiceResolver& resolver) = 0;
};

}  // namespace kernel

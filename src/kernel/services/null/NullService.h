#pragma once
// Base of the do-nothing services: ready at once (its initialiser ends Done in its first step).
#include "engine/Routine.h"
#include "kernel/interfaces/IService.h"

namespace kernel {

class NullService : public virtual IService {
public:
    std::shared_ptr<ITask<>> GetInitializer(IServiceResolver& resolver) final;
    // The initialisation routine: ends at its first step.
    static eng::Routine Init();
};

}  // namespace kernel

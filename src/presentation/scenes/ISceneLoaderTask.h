#pragma once
// A task that loads one scene and takes part in the scene manager's pending-load protocol.
#include <string>

#include "kernel/tasks/ITask.h"

namespace presentation {

class ISceneLoaderTask : public virtual kernel::ITask<> {
public:
    virtual std::string SceneName() const = 0;
};

}  // namespace presentation

#pragma once
// The current scene's controller as the framework's scene flow sees it; with no controller alive
// the kernel answers in its place.
#include <memory>
#include <string>

#include "engine/Transform.h"
#include "kernel/tasks/IEnumerableAction.h"

namespace kernel {

class IDispatcher;
class IRoutineFactory;
class ITaskFactory;

// A closing step of a scene; each call of ExitSequence gives a fresh routine.
class ISceneExit {
public:
    virtual ~ISceneExit() = default;
    virtual RoutineMaker ExitSequence() = 0;
};

class ISceneController {
public:
    virtual ~ISceneController() = default;
    virtual std::string SceneName() const = 0;
    virtual IDispatcher& Dispatcher() = 0;
    virtual bool AddExit(std::shared_ptr<ISceneExit> exit) = 0;
    virtual void PrepareToUnload() = 0;
    virtual bool ReadyToUnload() const = 0;
    virtual void OnSceneClosing() = 0;
    virtual ITaskFactory& TaskFactory() = 0;
    virtual IRoutineFactory& RoutineFactory() = 0;
    virtual eng::Transform& SceneTransform() = 0;
};

}  // namespace kernel

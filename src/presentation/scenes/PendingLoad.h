#pragma once
// The start every scene loader shares in the scene manager's pending-load protocol: a request for
// the scene already pending ends at once, any other pending load is waited for first.
#include <memory>
#include <string>

#include "engine/Routine.h"
#include "presentation/scenes/ISceneLoaderTask.h"

namespace presentation::pending_load {

// True (and logged) when `pending` already loads `sceneName`, so the loader `taskName` can end.
[[nodiscard]] bool LoadsSameScene(const std::shared_ptr<ISceneLoaderTask>& pending,
                                  const std::string& sceneName, const std::string& taskName);

// Waits until `pending` (which may be null) has ended.
eng::Routine WaitFor(std::shared_ptr<ISceneLoaderTask> pending, std::string taskName);

}  // namespace presentation::pending_load

#pragma once
// Loads a scene on top of the loaded ones while the screen stays covered: the engine prepares the
// scene up to the watermark without showing it, the task waits `_delay` game seconds, runs a copy
// of the transition's out-phase, lets the scene appear, destroys the removals, runs the in-phase
// and ends Done. It takes part in the scene manager's pending-load protocol, so it never runs
// beside a full switch. Cancel is heard while the load is held below the watermark: the task ends
// Cancelled, gives up the engine's load and its pending mark.
#include <memory>
#include <string>
#include <vector>

#include "engine/ObjectTemplate.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/SceneOperation.h"
#include "kernel/tasks/ControllerTask.h"
#include "presentation/scenes/ISceneLoaderTask.h"

namespace presentation {

class SceneManager;

class AdditiveSceneLoaderTask : public kernel::ControllerTask, public ISceneLoaderTask {
public:
    using kernel::ControllerTask::Cancel;

    AdditiveSceneLoaderTask(SceneManager& sceneManager, std::string sceneName,
                            float additiveLoaderWatermark,
                            std::shared_ptr<eng::ObjectTemplate> sceneTransition,
                            std::vector<eng::Ref<eng::SceneObject>> removals, float delay);

    std::string SceneName() const override { return _sceneName; }
    void Cancel() override { _cancel = true; }

protected:
    eng::Routine Controller() override;

private:
    void HandleRemovals();
    // Clears the manager's pending mark when this task holds it.
    void ReleasePending(const std::shared_ptr<ISceneLoaderTask>& self, bool reportOthers);

    std::string _sceneName;
    std::shared_ptr<eng::ObjectTemplate> _sceneTransition;
    std::vector<eng::Ref<eng::SceneObject>> _removals;
    float _delay;
    float _additiveLoaderWatermark;
    bool _cancel = false;
    eng::Ref<SceneManager> _sceneManager;
    std::shared_ptr<eng::SceneOperation> _operation;
    float _lastProgress = 0;
};

}  // namespace presentation

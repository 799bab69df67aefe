/*
 * Loads one scene additively in a single coroutine, Controller, which moves from claiming the
 * pending mark through the held load and the fade-out to activation, removals and fade-in. The
 * scene manager's pending mark is the state shared with other loaders: each task of this class
 * reads it, replaces it with itself and waits for the one it found. Every path that has set the
 * mark goes through ReleasePending before InvokeDone, so whoever hears the ending does not find
 * this task still pending.
 */
#include "presentation/scenes/AdditiveSceneLoaderTask.h"

#include "engine/Instantiate.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "foundation/log/CoreLogger.h"
#include "foundation/log/Debugger.h"
#include "foundation/text/Format.h"
#include "kernel/tasks/TaskFactory.h"
#include "presentation/scenes/PendingLoad.h"
#include "presentation/scenes/SceneManager.h"
#include "presentation/scenes/SceneTransition.h"

namespace presentation {

using foundation::CoreLogger;
using foundation::Format;

namespace {
constexpr const char* kModule = "SceneManager";
}

AdditiveSceneLoaderTask::AdditiveSceneLoaderTask(
    SceneManager& sceneManager, std::string sceneName, float additiveLoaderWatermark,
    std::shared_ptr<eng::ObjectTemplate> sceneTransition,
    std::vector<eng::Ref<eng::SceneObject>> removals, float delay)
    : _sceneName(std::move(sceneName)),
      _sceneTransition(std::move(sceneTransition)),
      _removals(std::move(removals)),
      _delay(delay),
      _additiveLoaderWatermark(additiveLoaderWatermark),
      _sceneManager(&sceneManager) {
    // Built from the member, since the parameter has been moved from. A scene "Cave" gives
    // "additive load scene Cave".
    SetName(Format("additive load scene {0}", _sceneName));
}

void AdditiveSceneLoaderTask::HandleRemovals() {
    for (const auto& removal : _removals) eng::SceneObject::Destroy(removal.Get());
}

// Clears the mark only if it is still this task's own, because a later loader may have replaced it
// and is then the one others must wait for. The failing and cancelled paths pass false for
// reportOthers and stay silent about a foreign or empty mark; the normal end logs it as an error.
void AdditiveSceneLoaderTask::ReleasePending(const std::shared_ptr<ISceneLoaderTask>& self,
                                             bool reportOthers) {
    SceneManager* manager = _sceneManager.Get();
    if (!manager) return;
    const std::shared_ptr<ISceneLoaderTask>& pending = manager->PendingLoadTask();
    if (pending == self) {
        CoreLogger::LogDebug(
            kModule, [&] { return Format("resetting pending load from {0} to null", Name()); });
        manager->SetPendingLoadTask(nullptr);
    } else if (reportOthers && pending) {
        CoreLogger::LogError(kModule, [&] {
            return Format("{0}: no need to reset pending since it is already somebody else: {1}",
                          Name(), pending->Name());
        });
    } else if (reportOthers) {
        CoreLogger::LogError(kModule, [&] { return Format("{0}: pending load is null!", Name()); });
    }
}

eng::Routine AdditiveSceneLoaderTask::Controller() {
    auto self = std::dynamic_pointer_cast<ISceneLoaderTask>(shared_from_this());
    SceneManager* manager = _sceneManager.Get();
    if (!manager) co_return;
    // A copy, not a reference: the mark is overwritten below, while the earlier task is still
    // needed for the wait.
    const std::shared_ptr<ISceneLoaderTask> pending = manager->PendingLoadTask();
    if (pending_load::LoadsSameScene(pending, _sceneName, Name())) {
        // The other load stands in for this one, so the task ends Done without touching the mark
        // or its removals.
        InvokeDone(kernel::TaskEnding::Done);
        co_return;
    }
    CoreLogger::LogDebug(
        kModule, [&] { return Format("setting pending load to additive loader: {0}", Name()); });
    // Claimed before the wait, so loaders line up: if B waits for A and C arrives, C finds B and
    // waits for B instead of starting beside it.
    manager->SetPendingLoadTask(self);
    kernel::IRoutineFactory& routines = kernel::TaskFactory::Application();
    co_yield pending_load::WaitFor(pending, Name());

    CoreLogger::LogInfo(
        kModule, [&] { return Format("starting additive async load of scene {0}", _sceneName); });
    _operation = eng::SceneManager::LoadSceneAsync(_sceneName, eng::LoadSceneMode::Additive);
    if (!_operation) {
        // The engine has said why; a load that cannot start must not hold the mark.
        ReleasePending(self, false);
        InvokeDone(kernel::TaskEnding::Exception);
        co_return;
    }
    _operation->SetAllowSceneActivation(false);
    // Only progress or Cancel ends this loop, so the watermark must be reachable while activation
    // is held back. With a watermark of 0.5 and readings of 0.2 and 0.5, it ends after the second
    // frame.
    while (_progress < _additiveLoaderWatermark) {
        // A Cancel made during the wait for the earlier load is heard on the first pass. Once the
        // watermark is reached the flag is not read again, and the load runs to its end.
        if (_cancel) {
            // Nothing of it is wanted any more: the held load would block every later one.
            _operation->Abandon();
            _operation.reset();
            ReleasePending(self, false);
            InvokeDone(kernel::TaskEnding::Cancelled);
            co_return;
        }
        co_yield eng::NextFrame{};
        _lastProgress = _progress;
        _progress = _operation->Progress();
        // A drop in progress is only logged; the loop goes on waiting for the watermark.
        if (_progress < _lastProgress) {
            CoreLogger::LogNotice(
                kModule, "time travel in scene loader - loading the next scene and calling done");
        }
    }
    // Progress reads as complete from here on, although the scene is still held back during the
    // delay and the fade-out.
    _progress = 1;
    co_yield eng::NextFrame{};
    co_yield eng::Seconds{_delay};

    eng::Ref<SceneTransition> transition;
    if (_sceneTransition) {
        eng::SceneObject* copy = eng::Instantiate(*_sceneTransition);
        if (copy && copy->GetComponent<SceneTransition>()) {
            copy->DontDestroyOnLoad();
            transition = copy->GetComponent<SceneTransition>();
            foundation::Debugger::Assert(static_cast<bool>(transition),
                                         "sceneTransition cannot be null!");
            // Started without being waited for, so it runs beside this task, which stops only for
            // the fade-out here and the fade-in after the load.
            routines.StartRoutine(transition->ExitSequence());
            co_yield routines.StartRoutine(transition->WaitForFadeout());
        } else {
            // A copy without a SceneTransition is dropped and the load goes on uncovered; the
            // empty reference also skips the fade-in.
            eng::SceneObject::Destroy(copy);
        }
    }

    CoreLogger::LogInfo(kModule, "allowing scene additive load operation to complete");
    _operation->SetAllowSceneActivation(true);
    co_yield eng::AsyncOperationPtr(_operation);
    CoreLogger::LogInfo(kModule,
                        [&] { return Format("done additive load of scene {0}", _sceneName); });
    // The new scene is in and the fade-in has not been waited for yet, so with a transition the
    // old objects go before the task lets the screen clear.
    HandleRemovals();

    if (transition) {
        const eng::Scene* active = eng::SceneManager::GetActiveScene();
        // The index is that of the active scene, not one looked up by _sceneName; -1 stands for no
        // active scene.
        transition->OnLevelLoaded(active ? active->BuildIndex() : -1);
        CoreLogger::LogInfo(kModule, [&] {
            return Format("additive load of scene {0} will now handle transition {1}", _sceneName,
                          transition->Owner()->Name());
        });
        co_yield routines.StartRoutine(transition->WaitForFadein());
    }

    ReleasePending(self, true);
    CoreLogger::LogInfo(kModule, [&] {
        return Format("additive load of scene {0} will now invoke done", _sceneName);
    });
    InvokeDone(kernel::TaskEnding::Done);
    CoreLogger::LogInfo(
        kModule, [&] { return Format("additive load of scene {0} has invoked done", _sceneName); });
}

}  // namespace presentation

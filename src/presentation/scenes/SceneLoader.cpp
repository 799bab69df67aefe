/*
 * Load is one routine that OnStarted launches, and it passes through the load actions, the minimum
 * wait and the kernel's scene load in that order. Two local counts, `done` and `total`, turn all
 * of it into the single `_progress` value that Progress() reports. From the start of the real load
 * on, a result handler and the routine work side by side: the handler sets a shared flag, and the
 * routine polls it once a frame. Both ways out, failure included, set the progress to 1 and call
 * Reactivate.
 */
#include "presentation/scenes/SceneLoader.h"

#include "engine/Time.h"
#include "foundation/log/CoreLogger.h"
#include "foundation/text/Format.h"
#include "kernel/app/GameApplication.h"
#include "kernel/tasks/HostRef.h"
#include "kernel/tasks/TaskFactory.h"
#include "presentation/scenes/ISceneLoadAction.h"

namespace presentation {

using eng::Time;
using foundation::CoreLogger;
using foundation::Format;

namespace {
constexpr const char* kModule = "SceneManager";
}

eng::Routine SceneLoader::Load() {
    reactivate = true;
    Deactivate();
    float realStart = Time::RealTimeSinceStartup();
    float gameStart = Time::GameTime();
    int frameStart = Time::FrameCount();

    // Kept as HostRefs because the actions run over many frames, and a component may be gone by
    // the time its turn comes.
    std::vector<kernel::HostRef<ISceneLoadAction>> actions;
    for (ISceneLoadAction* action : Owner()->GetComponentsInChildren<ISceneLoadAction>()) {
        actions.emplace_back(action);
    }
    int done = 0;
    // The extra share is the real load. With 3 actions the total is 4, so the actions bring the
    // progress to 0.25, 0.5 and 0.75.
    const int total = static_cast<int>(actions.size()) + 1;
    CoreLogger::LogDebug(
        kModule, [&] { return Format("SceneLoader beginning {0} actions...", actions.size()); });
    kernel::IRoutineFactory& routines = kernel::TaskFactory::Application();
    for (const auto& entry : actions) {
        ISceneLoadAction* action = entry.Get();
        // A skipped action leaves `done` as it is while `total` stays, so the progress is lower
        // than usual when the real load begins.
        if (!action) continue;
        const float stepStart = Time::RealTimeSinceStartup();
        const int stepFrame = Time::FrameCount();
        // Copied before the yield, since the log line after it must not touch an action that may
        // have destroyed itself while running.
        const std::string name = action->Name();
        co_yield routines.StartRoutine(action->Action());
        CoreLogger::LogInfo(kModule, [&] {
            return Format("performed load action {0} in {1} seconds and {2} frames", name,
                          Time::RealTimeSinceStartup() - stepStart, Time::FrameCount() - stepFrame);
        });
        ++done;
        _progress = static_cast<float>(done) / static_cast<float>(total);
        CoreLogger::LogInfo(
            kModule, [&] { return Format("progress is {0} ({1}/{2})", _progress, done, total); });
    }
    CoreLogger::LogDebug(kModule, [&] {
        return Format(
            "beginning to proxy-load scene {0}, actions took {1} seconds real time, {2} seconds "
            "game time, {3} frames",
            realScene, Time::RealTimeSinceStartup() - realStart, Time::GameTime() - gameStart,
            Time::FrameCount() - frameStart);
    });
    // The clocks restart here, so the minimum wait does not count the time of the actions: after 3
    // seconds of actions, a `minimumTime` of 2 delays the real load to at least second 5. The
    // closing log line counts from here too, wait included.
    realStart = Time::RealTimeSinceStartup();
    gameStart = Time::GameTime();
    frameStart = Time::FrameCount();
    while (Time::RealTimeSinceStartup() - realStart < minimumTime) co_yield eng::NextFrame{};

    kernel::IGameApplication* application = kernel::GameApplication::Instance();
    kernel::ServiceRef<kernel::ISceneManager> sceneManager;
    if (application) sceneManager = application->SceneManager();
    // Stays null without an application or a scene manager, and then takes the same failure path
    // as a manager that returns no task.
    std::shared_ptr<kernel::ITask<>> task;
    if (sceneManager) {
        task = sceneManager->GetAdditiveLoader(
            realScene, sceneTransition,
            cleanup ? removals : std::vector<eng::Ref<eng::SceneObject>>{});
    }
    if (!task) {
        CoreLogger::LogError(kModule,
                             [&] { return Format("failed to load scene {0}!", realScene); });
        _progress = 1;
        Reactivate();
        co_return;
    }
    CoreLogger::LogDebug(kModule,
                         [&] { return Format("starting additive loader {0}", task->Name()); });
    // The real load usually replaces this loader's scene: the result handler must not rely on it.
    auto finished = std::make_shared<bool>(false);
    // The handler holds this reference instead of `this`, and copies of the scene name and clocks,
    // because it may run after the loader is destroyed.
    eng::Ref<SceneLoader> self(this);
    task->Start(
        [self, finished, scene = realScene, realStart, gameStart,
         frameStart](kernel::TaskEnding ending) {
            if (kernel::TaskEndingExtensions::IsOk(ending)) {
                CoreLogger::LogDebug(kModule, [&] {
                    return Format(
                        "done proxy-loading of scene {0}: took {1} seconds real-time, {2} game "
                        "time, {3} frames",
                        scene, Time::RealTimeSinceStartup() - realStart,
                        Time::GameTime() - gameStart, Time::FrameCount() - frameStart);
                });
            } else {
                CoreLogger::LogError(kModule,
                                     [&] { return Format("failed to load scene {0}!", scene); });
            }
            *finished = true;
            // Runs for a failed load as well, so the hidden objects do not stay hidden after an
            // error.
            if (self) {
                self->_progress = 1;
                self->Reactivate();
            }
        },
        loadTimeout);
    // With 3 of 4 shares done and the task at 0.5, this gives 3.5 / 4 = 0.875. The flag is tested
    // before each write, so the handler's final 1 is not overwritten.
    while (!*finished) {
        _progress = (task->Progress() + static_cast<float>(done)) / static_cast<float>(total);
        CoreLogger::LogDebug(kModule, [&] {
            return Format("progress is {0} ({1}/{2}); loading progress is {3}; yielding...",
                          _progress, done, total, task->Progress());
        });
        co_yield eng::NextFrame{};
    }
}

}  // namespace presentation

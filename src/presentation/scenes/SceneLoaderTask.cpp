/*
 * Carries out one scene switch as a routine, Controller, that spans many frames. The constructor
 * subscribes to the kernel's LevelLoaded event, whose handler only logs how long the load took;
 * LeaveLevelLoaded ends that subscription from Controller's exits or, at the latest, from the
 * destructor. Tasks queue through the manager's pending mark: each takes the mark over and waits
 * for the task that held it before. What the task relies on may vanish while it yields, so the
 * kernel, the controller and the injected transition are watched through references that read
 * empty once their object is gone.
 */
#include "presentation/scenes/SceneLoaderTask.h"

#include "engine/App.h"
#include "engine/Instantiate.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "foundation/extensions/RuntimePlatformExtensions.h"
#include "foundation/log/CoreLogger.h"
#include "foundation/text/Format.h"
#include "kernel/app/GameApplication.h"
#include "kernel/app/IApplicationEvents.h"
#include "presentation/scenes/PendingLoad.h"
#include "presentation/scenes/SceneController.h"
#include "presentation/scenes/SceneManager.h"
#include "presentation/scenes/SceneTransition.h"

namespace presentation {

using foundation::CoreLogger;
using foundation::Format;

namespace {
constexpr const char* kModule = "SceneManager";
}

SceneLoaderTask::SceneLoaderTask(SceneManager& sceneManager, std::string sceneName,
                                 std::shared_ptr<eng::ObjectTemplate> sceneTransition,
                                 kernel::PreloadActions preloadActions)
    : _sceneName(std::move(sceneName)),
      _sceneManager(&sceneManager),
      _sceneTransition(std::move(sceneTransition)),
      _preloadActions(std::move(preloadActions)) {
    // Without an application the id stays 0, and the task runs without the timing log.
    if (kernel::IGameApplication* application = kernel::GameApplication::Instance()) {
        // The same object seen as an engine object, so that its end can be noticed;
        // `applicationEvents_` is a plain pointer and must not be used once this reads empty.
        kernel_ = dynamic_cast<eng::Object*>(application);
        applicationEvents_ = &application->ApplicationEvents();
        levelLoadedId_ =
            applicationEvents_->LevelLoaded().Subscribe([this](int) { OnLevelLoaded(); });
    }
    // Built from the scene name alone, so two tasks for one scene have equal names. The
    // pending-load helpers receive this name too.
    SetName(Format("loading scene {0}", _sceneName));
}

SceneLoaderTask::~SceneLoaderTask() { LeaveLevelLoaded(); }

// May be called repeatedly: an id of 0 means not subscribed. The id is cleared even when the
// kernel is gone, as its events went with it.
void SceneLoaderTask::LeaveLevelLoaded() {
    if (!levelLoadedId_) return;
    if (kernel_) applicationEvents_->LevelLoaded().Unsubscribe(levelLoadedId_);
    levelLoadedId_ = 0;
}

void SceneLoaderTask::Cancel() {
    CoreLogger::LogError(kModule, [&] {
        return Format("cancel requested on loading of scene {0}, but is not supported!",
                      _sceneName);
    });
}

void SceneLoaderTask::OnLevelLoaded() {
    // Measured from the stamps that Controller sets just before the preload actions, so their time
    // is included. Both values are taken before the stamps are reset to -1.
    const float seconds = eng::Time::RealTimeSinceStartup() - _levelLoadStart;
    const int frames = eng::Time::FrameCount() - _levelLoadStartFrame;
    _levelLoadStart = -1;
    _levelLoadStartFrame = -1;
    CoreLogger::LogDebug(kModule, [&] {
        return Format("requested scene {0} was loaded; loading took {1} seconds and {2} frames",
                      _sceneName, seconds, frames);
    });
}

SceneTransition* SceneLoaderTask::InjectTransition(const eng::ObjectTemplate& sceneTransition,
                                                   kernel::ISceneController& current) {
    eng::SceneObject* copy = eng::Instantiate(sceneTransition);
    if (!copy) return nullptr;
    // Remembered apart from the returned transition, because Controller destroys the whole copy if
    // that transition never runs.
    injectedCopy_ = copy;
    const auto transitions = copy->GetComponentsInChildren<SceneTransition>();
    SceneTransition* first = transitions.empty() ? nullptr : transitions.front();
    // Done before Controller calls PrepareToUnload, so phase events raised from then on are
    // relayed. Only the first transition is hooked; a template without any gives null, which
    // HookTransition ignores.
    if (SceneManager* manager = _sceneManager.Get()) manager->HookTransition(first);
    copy->DontDestroyOnLoad();
    // Under the controller, which finds it among its exits.
    copy->GetTransform().SetParent(&current.SceneTransform());
    for (SceneTransition* transition : transitions) {
        CoreLogger::LogInfo(kModule, [&] {
            return Format("\tinjecting effect {0}", SceneTransition::ClassName(*transition));
        });
    }
    return first;
}

eng::Routine SceneLoaderTask::Controller() {
    // Serves as the value of the pending mark and keeps the task alive for as long as the routine
    // holds it. This needs a task owned by a shared_ptr, as the manager's make_shared calls
    // provide.
    auto self = std::dynamic_pointer_cast<ISceneLoaderTask>(shared_from_this());
    SceneManager* manager = _sceneManager.Get();
    if (!manager) {
        LeaveLevelLoaded();
        co_return;
    }
    // Copied before the mark is replaced, which forms the queue: if A is loading, B reads A, sets
    // the mark to B and waits for A; a later C reads B and waits for B.
    const std::shared_ptr<ISceneLoaderTask> pending = manager->PendingLoadTask();
    // A repeated request for the pending scene ends as Done at once, without a second load and
    // without touching the mark.
    if (pending_load::LoadsSameScene(pending, _sceneName, Name())) {
        LeaveLevelLoaded();
        InvokeDone(kernel::TaskEnding::Done);
        co_return;
    }
    CoreLogger::LogDebug(kModule, [&] { return Format("setting pending load to {0}", Name()); });
    manager->SetPendingLoadTask(self);
    co_yield pending_load::WaitFor(pending, Name());

    // Taken after the queueing, so the time spent behind another switch does not use up the unload
    // time-out.
    const float waitStart = eng::Time::RealTimeSinceStartup();
    kernel::ISceneController* current = SceneController::Current();
    eng::Ref<SceneTransition> injected;
    if (current) {
        // The controller may go while the task waits; then it is asked nothing more.
        const eng::Ref<eng::Object> currentLife(dynamic_cast<eng::Object*>(current));
        if (_sceneTransition) {
            CoreLogger::LogInfo(kModule, [&] {
                return Format("injecting effect {0} into the scene", _sceneTransition->Name());
            });
            injected = InjectTransition(*_sceneTransition, *current);
        }
        current->PrepareToUnload();
        CoreLogger::LogInfo(kModule, [&] {
            return Format("{0}: waiting for current scene {1} to be ready to unload", Name(),
                          current->SceneName());
        });
        const float timeout = manager->sceneUnloadTimeout;
        // The life check comes first because `current` is a plain pointer. Running out of time is
        // no failure: with a time-out of 5, the switch goes on at the first frame past 5 seconds,
        // ready or not.
        while (currentLife && !current->ReadyToUnload() &&
               eng::Time::RealTimeSinceStartup() - waitStart <= timeout) {
            co_yield eng::NextFrame{};
        }
        if (currentLife) {
            CoreLogger::LogInfo(kModule, [&] {
                return Format("scene {0} done - wait took {1} seconds", current->SceneName(),
                              eng::Time::RealTimeSinceStartup() - waitStart);
            });
            current->OnSceneClosing();
        }
    } else {
        CoreLogger::LogWarning(kModule, "Unable to find Morvask Scene Controller!");
    }

    _levelLoadStart = eng::Time::RealTimeSinceStartup();
    _levelLoadStartFrame = eng::Time::FrameCount();
    // Looked up again since the manager may have gone during the waits. Without it the preload
    // actions run within this call and the scene is loaded synchronously.
    manager = _sceneManager.Get();
    if (manager && manager->asyncPreloading) {
        co_yield kernel::ScenePreloading::PreloadActions(_preloadActions);
    } else {
        kernel::ScenePreloading::HandlePreloadActions(_preloadActions);
    }

    manager = _sceneManager.Get();
    // In the editor the synchronous branch is taken even when `asyncLoading` is set.
    const bool editor = foundation::RuntimePlatformExtensions::IsEditor(
        foundation::RuntimePlatformExtensions::Running());
    // A name the engine does not know loads nothing: the task fails, so no loaded event follows.
    std::string failure;
    if (!eng::SceneManager::IsKnown(_sceneName)) {
        failure = "the engine knows no scene of that name";
    } else if (!manager || !manager->asyncLoading || editor) {
        eng::SceneManager::LoadScene(_sceneName);
        _progress = 1;
        CoreLogger::LogDebug(
            kModule, [&] { return Format("Loading new scene {0} synchronously...", _sceneName); });
        // Holds back the started event and the cleanup below until two frame ends after the load
        // request.
        co_yield eng::EndOfFrame{};
        co_yield eng::EndOfFrame{};
        SceneLoadStarted.Raise();
    } else {
        CoreLogger::LogDebug(
            kModule, [&] { return Format("Loading new scene {0} asynchronously...", _sceneName); });
        SceneLoadStarted.Raise();
        const std::shared_ptr<eng::SceneOperation> load =
            eng::SceneManager::LoadSceneAsync(_sceneName);
        _asyncLoadOperation = load;
        // The local `load` still holds the operation after the wait, so its error can be read. An
        // empty error text counts as success.
        if (load) co_yield _asyncLoadOperation;
        failure = load ? load->Error() : "the load was refused";
        _asyncLoadOperation.reset();
    }

    LeaveLevelLoaded();
    manager = _sceneManager.Get();
    // A copy that never ran (the kernel answered as controller) would stay under the kernel for
    // the rest of the run: it goes now.
    if (SceneTransition* transition = injected.Get();
        transition && transition->CurrentStage() == SceneTransition::Stage::Inactive) {
        // Unhooked before its object is destroyed, so the manager keeps no record of it.
        if (manager) manager->UnhookTransition(transition);
        eng::SceneObject::Destroy(injectedCopy_.Get());
    }
    // A later task may have taken the mark while this one ran. Clearing it then would let the next
    // request find nothing pending and start alongside the waiting task.
    if (manager && manager->PendingLoadTask() == self) {
        CoreLogger::LogDebug(
            kModule, [&] { return Format("resetting pending load from {0} to null", Name()); });
        manager->SetPendingLoadTask(nullptr);
    }
    if (!failure.empty()) {
        CoreLogger::LogError(kModule, [&] {
            return Format("{0}: scene {1} was not loaded: {2}", Name(), _sceneName, failure);
        });
        // Comes after the mark is cleared, so a done handler that requests a scene does not find
        // this failed task as the pending one.
        InvokeDone(kernel::TaskEnding::Exception);
    }
}

}  // namespace presentation

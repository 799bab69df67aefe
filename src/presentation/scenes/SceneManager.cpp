/*
 * Turns scene requests into loader tasks and passes what happens to them on to the registered
 * handlers. SwitchScene maps the name, raises SceneRequested and starts a task from GetLoader,
 * whose done handler raises SceneLoaded. While a task runs it calls back to move the pending mark
 * and to hook the transition it injected. Each hooked transition has one record in `hooked_` with
 * its four subscription ids, which UnhookTransition needs to undo them.
 */
#include "presentation/scenes/SceneManager.h"

#include <algorithm>

#include "foundation/log/CoreLogger.h"
#include "foundation/text/Format.h"
#include "presentation/scenes/SceneController.h"
#include "presentation/scenes/SceneLoaderTask.h"
#include "presentation/scenes/SceneTransition.h"

namespace presentation {

using foundation::CoreLogger;
using foundation::Format;

namespace {
constexpr const char* kModule = "SceneManager";
}

// Requests are looked up in the mapper, not in the `sceneMapping` list, so entries added to the
// list after this have no effect.
void SceneManager::OnCreated() {
    for (const foundation::StringPair& pair : sceneMapping) {
        _sceneMapping.SetItem(pair.First, pair.Second);
    }
}

void SceneManager::OnDestroyed() {
    // Each pass removes at least one record, so the loop ends: UnhookTransition erases those of a
    // live transition, and a record whose transition is gone is simply popped.
    while (!hooked_.empty()) {
        SceneTransition* transition = hooked_.back().transition.Get();
        if (transition) {
            UnhookTransition(transition);
        } else {
            hooked_.pop_back();
        }
    }
}

void SceneManager::SwitchScene(const std::string& newScene,
                               const kernel::PreloadActions& preloadActions) {
    const std::string mapped = MapScene(newScene);
    CoreLogger::LogDebug(
        kModule, [&] { return Format("requested scene {0} (mapped to {1})", newScene, mapped); });
    // Raised before the task starts, and with the mapped name, so handlers see the engine's scene
    // name and not the requested one.
    events_.Raise(kernel::SceneEvent::SceneRequested, mapped);
    GetLoader(mapped, defaultSceneTransition, preloadActions)->Start(kernel::kNoTimeout);
}

std::shared_ptr<SceneLoaderTask> SceneManager::GetLoader(
    const std::string& sceneName, std::shared_ptr<eng::ObjectTemplate> sceneTransition,
    const kernel::PreloadActions& preloadActions) {
    if (!sceneTransition) sceneTransition = defaultSceneTransition;
    auto task =
        std::make_shared<SceneLoaderTask>(*this, sceneName, sceneTransition, preloadActions);
    // The task may outlive the manager, so its handler holds a reference that it can test instead
    // of `this`.
    eng::Ref<SceneManager> self(this);
    task->SubscribeDone([self, sceneName](kernel::TaskEnding ending) {
        // A failed load raises no event here; the task has logged the error itself.
        if (!kernel::TaskEndingExtensions::IsOk(ending) || !self) return;
        CoreLogger::LogDebug(kModule, [&] { return Format("loaded scene {0}", sceneName); });
        self->events_.Raise(kernel::SceneEvent::SceneLoaded, sceneName);
    });
    return task;
}

// The removals parameter is unnamed because nothing reads it: the whole loaded scene is replaced.
// No done handler is subscribed either, so a task from here does not raise SceneLoaded.
std::shared_ptr<kernel::ITask<>> SceneManager::GetAdditiveLoader(
    const std::string& sceneName, std::shared_ptr<eng::ObjectTemplate> sceneTransition,
    const std::vector<eng::Ref<eng::SceneObject>>&) {
    if (!sceneTransition) sceneTransition = defaultSceneTransition;
    CoreLogger::LogWarning(
        "additive scene loading is a currently unsupported action: the scene replaces the "
        "loaded ones");
    return std::make_shared<SceneLoaderTask>(*this, sceneName, sceneTransition,
                                             kernel::PreloadActions{});
}

// Names the newest request in the queue, which need not be the scene now loading: with A loading
// and B waiting for it, this returns B's scene.
std::optional<std::string> SceneManager::PendingLoad() const {
    if (!_pendingLoad) return std::nullopt;
    return _pendingLoad->SceneName();
}

std::vector<eng::Ref<eng::SceneObject>> SceneManager::Transitions() const {
    std::vector<eng::Ref<eng::SceneObject>> objects;
    for (const Hooked& hooked : hooked_) {
        if (hooked.transition) objects.emplace_back(hooked.transition->Owner());
    }
    return objects;
}

void SceneManager::Relay(kernel::SceneEvent event, const char* line) {
    CoreLogger::LogInfo(kModule, line);
    // Read at the moment of the event, so the phases of one transition can carry different scene
    // names if the controller changes between them.
    const kernel::ISceneController* current = SceneController::Current();
    events_.Raise(event, current ? current->SceneName() : std::string("<unknown>"));
}

void SceneManager::HookTransition(SceneTransition* transition) {
    if (!transition) return;
    using kernel::SceneEvent;
    // The handlers below capture `this`, so each record must be removed before the manager goes;
    // OnDestroyed sees to that. Hooking a transition twice would relay its events twice.
    Hooked hooked{transition, 0, 0, 0, 0};
    hooked.outStarted = transition->StartTransitionOut.Subscribe([this](SceneTransition&) {
        Relay(SceneEvent::TransitionOutStarted,
              "scene manager received start transition out event");
    });
    hooked.inStarted = transition->StartTransitionIn.Subscribe([this](SceneTransition&) {
        Relay(SceneEvent::TransitionInStarted, "scene manager received start transition in event");
    });
    hooked.outEnded = transition->EndTransitionOut.Subscribe([this](SceneTransition&) {
        Relay(SceneEvent::TransitionOutEnded, "scene manager received end transition out event");
    });
    hooked.inEnded = transition->EndTransitionIn.Subscribe([this](SceneTransition& t) {
        Relay(SceneEvent::TransitionInEnded, "scene manager received end transition in event");
        // The end of the in phase is the last event relayed. Unhooking comes after the relay
        // because it removes the very handler that is running, so nothing captured may be used
        // after it.
        UnhookTransition(&t);
    });
    hooked_.push_back(hooked);
}

void SceneManager::UnhookTransition(SceneTransition* transition) {
    if (!transition) return;
    std::erase_if(hooked_, [transition](const Hooked& hooked) {
        // Also sweeps out records of transitions that have been destroyed; their events went with
        // them, so there is nothing to unsubscribe from.
        if (!hooked.transition) return true;
        if (hooked.transition.Get() != transition) return false;
        transition->StartTransitionOut.Unsubscribe(hooked.outStarted);
        transition->StartTransitionIn.Unsubscribe(hooked.inStarted);
        transition->EndTransitionOut.Unsubscribe(hooked.outEnded);
        transition->EndTransitionIn.Unsubscribe(hooked.inEnded);
        return true;
    });
}

}  // namespace presentation

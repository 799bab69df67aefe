/*
 * Runs a scene from creation to unloading as two routines. Init, started with the component, polls
 * the scene's entries each frame and then opens the scene: libraries are gathered, the back key is
 * taken if wanted and SceneStarted is raised. Terminate, started by PrepareToUnload, gives the
 * back key up, runs the exits on the kernel and sets the flag that ReadyToUnload reports. Entries
 * and exits added from outside wait in pending lists for the matching routine, and flags close
 * each list while it is in use. Statics shared by the controllers track which are alive and which
 * is current.
 */
#include "presentation/scenes/SceneController.h"

#include <algorithm>

#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "foundation/log/CoreLogger.h"
#include "foundation/text/Format.h"
#include "kernel/app/GameApplication.h"
#include "kernel/tasks/EnumerableAction.h"

namespace presentation {

using foundation::CoreLogger;
using foundation::Format;

namespace {
constexpr const char* kModule = "SceneManager";

std::string NameOf(ISceneEntry* entry) {
    const auto* component = dynamic_cast<const eng::Component*>(entry);
    return component ? component->Owner()->Name() : std::string("<entry>");
}
}  // namespace

// If A is followed by B and B is destroyed first, this answers with the kernel, not A: an older
// controller is not reinstated. The cast yields null when there is no application.
kernel::ISceneController* SceneController::Current() {
    if (SceneController* current = s_current.Get()) return current;
    return dynamic_cast<kernel::ISceneController*>(kernel::GameApplication::Instance());
}

void SceneController::OnCreated() {
    FrameDispatcher::OnCreated();
    std::erase_if(s_activeControllers, [](const auto& c) { return !c; });
    if (!s_activeControllers.empty()) {
        const std::string name = SceneName();
        // Checked before this controller joins the list, so it cannot match itself; the outcome
        // only picks the warning's wording and does not stop the creation.
        const bool same = std::any_of(s_activeControllers.begin(), s_activeControllers.end(),
                                      [&](const auto& c) { return c->SceneName() == name; });
        CoreLogger::LogWarning(kModule, [&] {
            return same ? Format("scene controller with name {0} already active!", name)
                        : Format(
                              "scene controller {0} awakening while there are other active "
                              "controllers!",
                              name);
        });
    }
    s_activeControllers.emplace_back(this);
    // Logged before s_current is overwritten, because the message names the controller being
    // replaced.
    CoreLogger::LogDebug(kModule, [&] {
        return Format(
            "scene controller for scene {0} awakening and setting itself current instead of {1}",
            SceneName(), s_current ? s_current->SceneName() : std::string("null"));
    });
    s_current = this;
}

void SceneController::OnStarted() { StartRoutine(Init()); }

void SceneController::OnDestroyed() {
    CoreLogger::LogDebug(kModule,
                         [&] { return Format("scene controller {0} going down!", SceneName()); });
    std::erase_if(s_activeControllers, [this](const auto& c) { return !c || c.Get() == this; });
    FrameDispatcher::OnDestroyed();
}

// An empty `sceneName` falls back to the scene active at the time of the call, so the answer can
// change while the controller lives.
std::string SceneController::SceneName() const {
    if (!sceneName.empty()) return sceneName;
    const eng::Scene* scene = eng::SceneManager::GetActiveScene();
    return scene ? scene->Name() : std::string();
}

std::shared_ptr<eng::Asset> SceneController::GetResource(const std::string& name, bool,
                                                         eng::AssetTest test) {
    // Libraries are asked in the order they were gathered, and a null answer from one passes the
    // request to the next.
    for (const auto& library : _resourceLibraries) {
        if (kernel::IResourceLibrary* found = library.Get()) {
            if (auto resource = found->GetResource(name, false, test)) return resource;
        }
    }
    return nullptr;
}

bool SceneController::AddEntry(ISceneEntry* entry) {
    if (_inEntry) return false;
    _pendingEntries.emplace_back(entry);
    return true;
}

// The exit must not be null, since Terminate calls it unchecked. Once Terminate has begun its list
// is fixed, so a later exit would be cleared without having run; hence the refusal.
bool SceneController::AddExit(std::shared_ptr<kernel::ISceneExit> exit) {
    if (_inExit) return false;
    _pendingExits.push_back(std::move(exit));
    return true;
}

void SceneController::PrepareToUnload() {
    CoreLogger::LogDebug(kModule, [&] {
        return Format("scene {0} received PrepareToUnload - calling Terminate", SceneName());
    });
    StartRoutine(Terminate());
}

void SceneController::OnSceneClosing() {
    if (_readyToUnload) {
        CoreLogger::LogDebug(
            kModule, [&] { return Format("scene {0} received SceneClosing", SceneName()); });
    } else {
        CoreLogger::LogWarning(kModule, [&] {
            return Format("scene {0} received SceneClosing without being ready!", SceneName());
        });
    }
}

void SceneController::SubscribeToBackButtonEvent() {
    if (kernel::IGameApplication* application = kernel::GameApplication::Instance()) {
        if (auto service = application->BackButtonService()) service->AddListener(this);
    }
}

void SceneController::UnSubscribeFromBackButtonEvent() {
    // Init registers the listener only after setting this flag, so before that there is nothing to
    // remove.
    if (!_readyToRun) return;
    if (kernel::IGameApplication* application = kernel::GameApplication::Instance()) {
        if (auto service = application->BackButtonService()) service->RemoveListener(this);
    }
}

bool SceneController::HandleBackButtonPress() {
    if (kernel::IGameApplication* application = kernel::GameApplication::Instance()) {
        if (auto service = application->BackButtonService()) service->DefaultBackButtonAction();
    }
    return true;
}

eng::Routine SceneController::Init() {
    const float start = eng::Time::RealTimeSinceStartup();
    const int startFrame = eng::Time::FrameCount();
    std::vector<kernel::HostRef<ISceneEntry>> found;
    // Collected once: entry components that appear below this object later are not waited for.
    for (ISceneEntry* entry : Owner()->GetComponentsInChildren<ISceneEntry>()) {
        found.emplace_back(entry);
    }
    CoreLogger::LogDebug(kModule, [&] {
        return Format("scene {0} Starting Init with {1} scene entries", SceneName(),
                      found.size() + _pendingEntries.size());
    });
    _inEntry = true;
    bool warned = false;
    while (true) {
        // An entry that went with its object cannot be asked any more: it is not waited for.
        std::vector<std::string> waiting;
        // Every entry is asked again each frame, so one that turns from done to not done holds the
        // start up again.
        for (const auto* list : {&found, &_pendingEntries}) {
            for (const auto& entry : *list) {
                if (ISceneEntry* e = entry.Get(); e && !e->Done()) waiting.push_back(NameOf(e));
            }
        }
        if (waiting.empty()) {
            _inEntry = false;
            // Even without entries a frame passes before the start, which gives components such as
            // SceneContextBridge time to subscribe to SceneStarted.
            co_yield eng::NextFrame{};
            break;
        }
        // The wait has no limit; a scene held up for long says by what.
        if (!warned && eng::Time::RealTimeSinceStartup() - start >= kEntryWarningSeconds) {
            warned = true;
            CoreLogger::LogWarning(kModule, [&] {
                std::string names;
                for (const auto& name : waiting) names += (names.empty() ? "" : ", ") + name;
                return Format("scene {0} has waited {1} seconds for its entries: {2}", SceneName(),
                              kEntryWarningSeconds, names);
            });
        }
        co_yield eng::NextFrame{};
    }
    _readyToRun = true;
    _resourceLibraries.clear();
    for (kernel::IResourceLibrary* library :
         Owner()->GetComponentsInChildren<kernel::IResourceLibrary>()) {
        // The controller is a resource library on the searched object too; listing itself would
        // make GetResource call itself without end.
        if (library != this) _resourceLibraries.emplace_back(library);
    }
    _inEntry = false;
    _pendingEntries.clear();
    if (handleBackButton && kernel::GameApplication::Instance()) SubscribeToBackButtonEvent();
    // Raised last, so handlers already find the libraries in place and ReadyToRun true.
    SceneStarted.Raise();
    CoreLogger::LogDebug(kModule, [&] {
        return Format("Init Done - took {0} seconds, {1} frames",
                      eng::Time::RealTimeSinceStartup() - start,
                      eng::Time::FrameCount() - startFrame);
    });
}

eng::Routine SceneController::Terminate() {
    _inExit = true;
    const float start = eng::Time::RealTimeSinceStartup();
    const int startFrame = eng::Time::FrameCount();
    std::vector<kernel::RoutineMaker> sequences;
    for (kernel::ISceneExit* exit : Owner()->GetComponentsInChildren<kernel::ISceneExit>()) {
        sequences.push_back(exit->ExitSequence());
    }
    for (const auto& exit : _pendingExits) sequences.push_back(exit->ExitSequence());
    CoreLogger::LogDebug(kModule, [&] {
        return Format("scene {0} Starting Terminate with {1} exits", SceneName(), sequences.size());
    });
    // Released before the exits run, so a back press during them no longer reaches this
    // controller.
    UnSubscribeFromBackButtonEvent();
    // On the kernel: the exits' routines are not stopped when the scene's objects go.
    co_yield kernel::TaskFactory::Application().StartRoutine(
        kernel::EnumerableAction::Parallelize(std::move(sequences)));
    // Reached only after every exit sequence has ended, so one that never ends keeps the scene
    // from becoming ready.
    _readyToUnload = true;
    _inExit = false;
    _pendingExits.clear();
    CoreLogger::LogDebug(kModule, [&] {
        return Format("Terminate Done in {0} seconds, {1} frames",
                      eng::Time::RealTimeSinceStartup() - start,
                      eng::Time::FrameCount() - startFrame);
    });
}

}  // namespace presentation

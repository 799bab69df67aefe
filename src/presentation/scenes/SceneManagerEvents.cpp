/*
 * Init hooks the kernel's application events and the scene manager, and the handlers pass each
 * event on as a signal. Level loads are reported each time, while the handler for the first loaded
 * scene removes itself when it runs. The destructor undoes whatever subscriptions are left, using
 * the ids that Init stored.
 */
#include "presentation/scenes/SceneManagerEvents.h"

#include "engine/Instantiate.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "kernel/app/GameApplication.h"
#include "kernel/app/IApplicationEvents.h"

namespace presentation {

SceneManagerEvents::~SceneManagerEvents() {
    // Empty if Init found no application or the kernel has gone since; in both cases there is
    // nothing to leave.
    if (!kernel_) return;
    applicationEvents_->LevelLoaded().Unsubscribe(levelLoadedId_);
    applicationEvents_->Paused().Unsubscribe(pausedId_);
    applicationEvents_->Quit().Unsubscribe(quitId_);
    // An id of 0 means that the first scene was already reported and its handler removed.
    if (sceneManager_ && firstSceneId_) {
        sceneManager_->RemoveHandler(kernel::SceneEvent::SceneLoaded, firstSceneId_);
    }
}

// Meant to run once per object: a second run would subscribe again and overwrite the ids needed to
// undo the first.
void SceneManagerEvents::Init() {
    logger->Log(Tag, "Init");
    // When the resource is absent the template stays null, and OnLevelLoaded then creates nothing.
    if (eng::Resources::Exists(kCrashToolsTemplate)) {
        crashToolsTemplate_ = eng::Resources::Load<eng::ObjectTemplate>(kCrashToolsTemplate);
    }
    kernel::IGameApplication* application = kernel::GameApplication::Instance();
    if (!application) return;
    kernel_ = dynamic_cast<eng::Object*>(application);
    applicationEvents_ = &application->ApplicationEvents();

    // The scene manager is optional. Without one only the first-scene signal is lost.
    if (auto sceneManager =
            application->ModuleContainer().ServiceResolver().Get<kernel::ISceneManager>()) {
        sceneManager_ = sceneManager;
        firstSceneId_ =
            sceneManager->AddHandler(kernel::SceneEvent::SceneLoaded,
                                     [this](const std::string& name) { OnFirstSceneLoaded(name); });
    }
    levelLoadedId_ = applicationEvents_->LevelLoaded().Subscribe([this](int) { OnLevelLoaded(); });
    pausedId_ = applicationEvents_->Paused().Subscribe([this] { gamePausedSignal->Dispatch(); });
    quitId_ = applicationEvents_->Quit().Subscribe([this] { gameQuitSignal->Dispatch(); });
}

void SceneManagerEvents::OnLevelLoaded() {
    const eng::Scene* scene = eng::SceneManager::GetActiveScene();
    // With no active scene the signal is still dispatched, carrying an empty name.
    const std::string name = scene ? scene->Name() : std::string();
    crashTools->AddBreadCrumb("On scene loaded: " + name);
    sceneLoadedSignal->Dispatch(name);
    if (crashToolsTemplate_) eng::Instantiate(*crashToolsTemplate_);
}

void SceneManagerEvents::OnFirstSceneLoaded(const std::string& sceneName) {
    crashTools->AddBreadCrumb("On FIRST scene loaded: " + sceneName);
    // Left before the dispatch, so that a load that its listeners start is not taken for the first.
    sceneManager_->RemoveHandler(kernel::SceneEvent::SceneLoaded, firstSceneId_);
    // Tells the destructor that this handler is already gone.
    firstSceneId_ = 0;
    firstSceneLoadedSignal->Dispatch(sceneName);
}

}  // namespace presentation

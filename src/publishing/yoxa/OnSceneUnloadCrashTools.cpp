#include "publishing/yoxa/OnSceneUnloadCrashTools.h"

#include "engine/Scene.h"
#include "engine/SceneManager.h"

namespace publishing {

void OnSceneUnloadCrashTools::OnCreated() {
    // Taken now: while the scene closes, the engine's loaded level may already be the next one.
    if (const eng::Scene* scene = eng::SceneManager::GetActiveScene()) sceneName_ = scene->Name();
    GameView::OnCreated();
}

void OnSceneUnloadCrashTools::OnDestroyed() {
    if (crashTools) crashTools->AddBreadCrumb("On scene closing: " + sceneName_);
    GameView::OnDestroyed();
}

}  // namespace publishing

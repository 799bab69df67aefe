/*
 * Gives game code a static front to scene handling: requests go to the running engine's
 * SceneLoader, while questions about loaded scenes go to the World. A load or unload is only
 * queued here, so GetActiveScene, GetSceneByName and SceneCount show its effect after the
 * SceneLoads phase has carried it out.
 */
#include "engine/SceneManager.h"

#include <algorithm>

#include "engine/SceneLoader.h"
#include "engine/World.h"

namespace eng {

// The returned operation is dropped; the loader's queue holds its own reference, so the load still
// runs, and a refused name shows only in the log.
void SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) {
    SceneLoader::Current().Load(name, mode, false);
}

void SceneManager::LoadScene(int buildIndex, LoadSceneMode mode) {
    SceneLoader::Current().Load(buildIndex, mode, false);
}

std::shared_ptr<SceneOperation> SceneManager::LoadSceneAsync(std::string_view name,
                                                             LoadSceneMode mode) {
    return SceneLoader::Current().Load(name, mode, true);
}

std::shared_ptr<SceneOperation> SceneManager::LoadSceneAsync(int buildIndex, LoadSceneMode mode) {
    return SceneLoader::Current().Load(buildIndex, mode, true);
}

std::shared_ptr<SceneOperation> SceneManager::UnloadSceneAsync(std::string_view name) {
    return SceneLoader::Current().Unload(name);
}

Scene* SceneManager::GetActiveScene() { return World::Current().ActiveScene(); }

bool SceneManager::SetActiveScene(Scene* scene) {
    // The pointer is only compared, not followed, so null or a scene already unloaded gives false.
    const auto loaded = World::Current().LoadedScenes();
    if (std::find(loaded.begin(), loaded.end(), scene) == loaded.end()) return false;
    World::Current().SetActiveScene(scene);
    return true;
}

Scene* SceneManager::GetSceneByName(std::string_view name) {
    for (Scene* scene : World::Current().LoadedScenes()) {
        if (scene->Name() == name) return scene;
    }
    return nullptr;
}

int SceneManager::SceneCount() { return static_cast<int>(World::Current().LoadedScenes().size()); }

int SceneManager::SceneCountInBuildSettings() {
    return static_cast<int>(SceneLoader::Current().BuildList().size());
}

std::string SceneManager::SceneNameByBuildIndex(int buildIndex) {
    const auto& list = SceneLoader::Current().BuildList();
    // Both bounds matter: with three scenes, -1 and 3 give an empty string.
    return buildIndex >= 0 && buildIndex < static_cast<int>(list.size()) ? list[buildIndex]
                                                                         : std::string();
}

int SceneManager::BuildIndexByName(std::string_view name) {
    return SceneLoader::Current().BuildIndexOf(name);
}

bool SceneManager::IsKnown(std::string_view name) { return SceneLoader::Current().Knows(name); }

}  // namespace eng

#pragma once
// Scene loading by name or build index (content/build.json lists the scenes in build order; a
// scene of a loaded asset bundle loads by name with build index -1). Loads and unloads take effect
// in the SceneLoads phase at the end of the frame:
//   Single    the new scene's objects are made, every other loaded scene is destroyed (survivors
//             stay), the new scene wakes (OnCreated, OnActivated) and becomes the active scene,
//             then the survivors get OnLevelLoaded(build index);
//   Additive  the new scene is made and woken beside the loaded ones.
// A scene file with errors loads nothing, and the scenes loaded before stay.
#include <memory>
#include <string>
#include <string_view>

#include "engine/SceneOperation.h"

namespace eng {

class Scene;

class SceneManager {
public:
    // Unknown names and indexes are logged as errors and load nothing.
    static void LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    static void LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    // Null (after an error) for unknown names and indexes.
    static std::shared_ptr<SceneOperation> LoadSceneAsync(
        std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    static std::shared_ptr<SceneOperation> LoadSceneAsync(
        int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    // Destroys the first loaded scene of that name; null (after a message) when none is loaded or
    // it is the last loaded scene.
    static std::shared_ptr<SceneOperation> UnloadSceneAsync(std::string_view name);

    // Owned by the world; null before the first load.
    static Scene* GetActiveScene();
    // False when the scene is not loaded.
    static bool SetActiveScene(Scene* scene);
    // The first loaded scene of that name, or null.
    // Owned by the world until it is unloaded.
    static Scene* GetSceneByName(std::string_view name);
    static int SceneCount();

    static int SceneCountInBuildSettings();
    // The build list's name at that index, or "" outside it.
    static std::string SceneNameByBuildIndex(int buildIndex);
    // -1 when the name is not in the build list.
    static int BuildIndexByName(std::string_view name);
    // Whether a load of the name would find a scene (in the build list or a loaded bundle).
    static bool IsKnown(std::string_view name);
};

}  // namespace eng

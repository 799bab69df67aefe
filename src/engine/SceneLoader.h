#pragma once
// The running engine's scene loading: the build list (content/build.json, {"scenes": [names]} in
// build order), the scene files (content/Scenes/<name>.scene.json, or inside a loaded asset
// bundle), and the queue of loads and unloads, which take effect in the SceneLoads phase at the
// end of the frame. Reached through SceneManager.
#include <deque>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/SceneOperation.h"

namespace eng {

class AssetBundle;
class Engine;
struct ObjectDescription;

class SceneLoader {
public:
    explicit SceneLoader(Engine& engine);
    static SceneLoader& Current();

    const std::vector<std::string>& BuildList();
    // -1 when the name is not in the build list.
    int BuildIndexOf(std::string_view name);
    // Whether a load of the name would find a scene: in the build list or a loaded bundle.
    bool Knows(std::string_view name);
    std::shared_ptr<SceneOperation> Load(std::string_view name, LoadSceneMode mode, bool async);
    std::shared_ptr<SceneOperation> Load(int buildIndex, LoadSceneMode mode, bool async);
    std::shared_ptr<SceneOperation> Unload(std::string_view name);

    // Reads a scene file (of `bundle`, when given); the problems found, none when it is sound.
    static std::vector<std::string> ReadSceneFile(const std::filesystem::path& file,
                                                  const std::shared_ptr<AssetBundle>& bundle,
                                                  ObjectDescription& description);

private:
    // The loaded bundle that has a scene of that name, with the scene's file; none for a name
    // that is not a plain scene name.
    static std::shared_ptr<AssetBundle> BundleWith(std::string_view name,
                                                   std::filesystem::path& file);
    std::shared_ptr<SceneOperation> Enqueue(std::string name, int buildIndex,
                                            std::filesystem::path file,
                                            std::shared_ptr<AssetBundle> bundle, LoadSceneMode mode,
                                            bool async);
    void RunPhase();
    // One step of the operation at the head of the queue; false while it must wait.
    bool Advance(SceneOperation& operation);
    void Prepare(SceneOperation& operation);
    void Activate(SceneOperation& operation);
    void RunUnload(SceneOperation& operation);
    // Logs the errors; the operation ends with the first.
    void Fail(SceneOperation& operation, const std::vector<std::string>& errors);

    std::optional<std::vector<std::string>> buildList_;
    std::deque<std::shared_ptr<SceneOperation>> queue_;
};

}  // namespace eng

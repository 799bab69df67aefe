#pragma once
// The styling stations' records, a data asset at "styling_scene/styling_scene_config".
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/DataAsset.h"
#include "game/styling/scene/StylingSceneData.h"

namespace game {

class StylingSceneConfigData : public eng::DataAsset {
public:
    static constexpr const char* ASSET_PATH = "styling_scene/styling_scene_config";

    std::vector<StylingSceneData> SceneDatas;

    template <class V>
    void Fields(V& v) {
        v("SceneDatas", SceneDatas);
    }

    // The asset, or null (with the loader's error) when it is missing; an error names its list
    // when that is empty.
    static std::shared_ptr<StylingSceneConfigData> Load();
    // The first record of the id, or null.
    // Owned by this asset; valid while its list is unchanged.
    const StylingSceneData* GetSceneData(kit::QuibSceneID sceneId);

private:
    std::optional<std::map<kit::QuibSceneID, size_t>> sceneDic_;
};

}  // namespace game

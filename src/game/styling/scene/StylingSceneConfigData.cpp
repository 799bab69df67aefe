#include "game/styling/scene/StylingSceneConfigData.h"

#include "engine/Console.h"
#include "engine/Resources.h"
#include "kit/records/QuibConfigKeys.h"

namespace game {

std::shared_ptr<StylingSceneConfigData> StylingSceneConfigData::Load() {
    std::shared_ptr<StylingSceneConfigData> asset =
        eng::Resources::Load<StylingSceneConfigData>(ASSET_PATH);
    // Its one key is its list: null, {}, no key and an empty list all read as no stations.
    if (asset) {
        if (const std::string empty = kit::QuibConfigKeys::FirstEmptyList(*asset); !empty.empty())
            eng::Console::LogError(std::string("StylingSceneConfigData->Load: [") + ASSET_PATH +
                                   "] lacks [" + empty + "] or holds it empty");
    }
    return asset;
}

const StylingSceneData* StylingSceneConfigData::GetSceneData(kit::QuibSceneID sceneId) {
    if (!sceneDic_) {
        sceneDic_.emplace();
        // The first record of an id wins.
        for (size_t i = 0; i < SceneDatas.size(); ++i) sceneDic_->emplace(SceneDatas[i].SceneId, i);
    }
    const auto found = sceneDic_->find(sceneId);
    return found == sceneDic_->end() ? nullptr : &SceneDatas[found->second];
}

}  // namespace game

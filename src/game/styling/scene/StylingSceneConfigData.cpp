#include "game/styling/scene/StylingSceneConfigData.h"

#include "engine/Resources.h"

namespace game {

std::shared_ptr<StylingSceneConfigData> StylingSceneConfigData::Load() {
    return eng::Resources::Load<StylingSceneConfigData>(ASSET_PATH);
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

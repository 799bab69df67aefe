/*
 * Reads the dress-up configuration and answers which special animation belongs to a category. Load
 * reports problems to the console and still hands back a usable record; the category index is
 * built only at the first lookup.
 */
#include "game/styling/dressup/DressupConfigData.h"

#include "engine/Console.h"
#include "engine/EngineJson.h"
#include "kit/records/QuibData.h"

namespace game {

std::shared_ptr<DressupConfigData> DressupConfigData::Load() {
    std::string missingKey;
    std::optional<DressupConfigData> loaded =
        kit::QuibData::LoadConfigFromJsonResource<DressupConfigData>(ASSET_PATH, missingKey);
    if (loaded && !missingKey.empty()) {
        eng::Console::LogError(
            std::string("DressupConfigData->Load: the dress-up configuration [") + ASSET_PATH +
            "] lacks [" + missingKey + "] or holds it empty");
    }
    if (!loaded) {
        eng::Console::LogError(std::string("DressupConfigData->Load: can NOT read the dress-up "
                                           "configuration [") +
                               ASSET_PATH + "], no categories are shown");
        return std::make_shared<DressupConfigData>();
    }
    return std::make_shared<DressupConfigData>(std::move(*loaded));
}

const DressupSpecialAnimData* DressupConfigData::GetCategoryAnimData(
    const std::string& categoryId) {
    // The index stores positions in SpecialAnimDatas, so that list must not change after the first
    // lookup.
    if (!animDic_) {
        animDic_.emplace();
        for (size_t i = 0; i < SpecialAnimDatas.size(); ++i) {
            // If animation 0 names "a" and "b" and animation 1 names "b" and "c", then "b" stays
            // at 0 and "c" gets 1, since emplace leaves an existing key alone.
            for (const std::string& category : SpecialAnimDatas[i].AppliedCategories)
                animDic_->emplace(category, i);  // the first animation naming it wins
        }
    }
    const auto found = animDic_->find(categoryId);
    return found == animDic_->end() ? nullptr : &SpecialAnimDatas[found->second];
}

}  // namespace game

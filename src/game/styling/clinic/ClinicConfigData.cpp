/*
 * Loads the clinic configuration from JSON and finds the animation record that belongs to a
 * treatment. Lookups go through an index map filled on first use.
 */
#include "game/styling/clinic/ClinicConfigData.h"

#include "engine/Console.h"
#include "engine/EngineJson.h"
#include "kit/records/QuibData.h"

namespace game::clinic {

std::shared_ptr<ClinicConfigData> ClinicConfigData::Load() {
    std::string missingKey;
    std::optional<ClinicConfigData> loaded =
        kit::QuibData::LoadConfigFromJsonResource<ClinicConfigData>(CONFIG_ASSET_PATH, missingKey);
    // A missing key alone does not reject the file: its contents are still returned below.
    if (loaded && !missingKey.empty()) {
        eng::Console::LogError(std::string("ClinicConfigData->Load: the clinic configuration [") +
                               CONFIG_ASSET_PATH + "] lacks [" + missingKey +
                               "] or holds it empty");
    }
    if (!loaded) {
        eng::Console::LogError(std::string("ClinicConfigData->Load: can NOT read the clinic "
                                           "configuration [") +
                               CONFIG_ASSET_PATH + "], no treatments are offered");
        return std::make_shared<ClinicConfigData>();
    }
    return std::make_shared<ClinicConfigData>(std::move(*loaded));
}

const std::map<ClinicItemId, size_t>& ClinicConfigData::ItemAnimDataDic() {
    // The map is not rebuilt later, so ItemAnimDatas must not change after the first lookup.
    if (!itemAnimDataDic_) {
        itemAnimDataDic_.emplace();
        for (size_t i = 0; i < ItemAnimDatas.size(); ++i) {
            // An existing entry is kept: if records 0 and 2 both list a treatment, it stays mapped
            // to 0.
            for (const ClinicItemId id : ItemAnimDatas[i].AppliedItemIds)
                itemAnimDataDic_->emplace(id, i);
        }
    }
    return *itemAnimDataDic_;
}

const ClinicItemAnimData* ClinicConfigData::GetItemAnimData(ClinicItemId itemId) {
    const auto& dic = ItemAnimDataDic();
    const auto found = dic.find(itemId);
    // The pointer leads into the vector, so it lasts only while ItemAnimDatas is left unchanged.
    return found == dic.end() ? nullptr : &ItemAnimDatas[found->second];
}

}  // namespace game::clinic

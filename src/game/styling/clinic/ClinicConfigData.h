#pragma once
// The clinic configuration "clinic/clinic_config_data" (JSON): the patient's idle and win clips,
// the clips of the treatments and the pool of treatments in offering order.
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "game/core/common/AnimatorSpecialAnimData.h"
#include "game/styling/clinic/ClinicItemAnimData.h"
#include "game/styling/clinic/ClinicItemData.h"

namespace game::clinic {

class ClinicConfigData {
public:
    static constexpr const char* CONFIG_ASSET_PATH = "clinic/clinic_config_data";

    AnimatorSpecialAnimData IdleAnimData;
    AnimatorSpecialAnimData WinAnimData;
    std::vector<ClinicItemAnimData> ItemAnimDatas;
    std::vector<ClinicItemData> ItemDatas;

    template <class V>
    void Fields(V& v) {
        v("IdleAnimData", IdleAnimData);
        v("WinAnimData", WinAnimData);
        v("ItemAnimDatas", ItemAnimDatas);
        v("ItemDatas", ItemDatas);
    }

    // Never null: a missing or unreadable file is an error naming it and gives no treatments; one
    // that lacks a key or holds a list empty is an error naming the key, and reads as it is.
    static std::shared_ptr<ClinicConfigData> Load();
    // Record indexes by treatment, built on first use; the first record naming a treatment wins.
    const std::map<ClinicItemId, size_t>& ItemAnimDataDic();
    // The treatment's clip record (owned by this record), or null.
    const ClinicItemAnimData* GetItemAnimData(ClinicItemId itemId);

private:
    std::optional<std::map<ClinicItemId, size_t>> itemAnimDataDic_;
};

}  // namespace game::clinic

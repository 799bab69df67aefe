#pragma once
// The dress-up configuration "dressup/dressup_config_data" (JSON): the category buttons in bar
// order and the special clips by category.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/core/common/DressupCategoryConfigData.h"
#include "game/styling/dressup/DressupSpecialAnimData.h"

namespace game {

class DressupConfigData {
public:
    static constexpr const char* ASSET_PATH = "dressup/dressup_config_data";

    std::vector<DressupCategoryConfigData> CategoryConfigDatas;
    std::vector<DressupSpecialAnimData> SpecialAnimDatas;

    template <class V>
    void Fields(V& v) {
        v("CategoryConfigDatas", CategoryConfigDatas);
        v("SpecialAnimDatas", SpecialAnimDatas);
    }

    // Never null: a missing or unreadable file is an error naming it and gives no categories; one
    // that lacks a key or holds a list empty is an error naming the key, and reads as it is.
    static std::shared_ptr<DressupConfigData> Load();
    // The first animation naming the category (owned by this record), or null.
    const DressupSpecialAnimData* GetCategoryAnimData(const std::string& categoryId);

private:
    std::optional<std::map<std::string, size_t>> animDic_;
};

}  // namespace game

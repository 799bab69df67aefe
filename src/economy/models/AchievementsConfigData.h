#pragma once
// One row of the table "achievement_config": the platform games service's id of one of the game's
// achievements in one store ("google", "ios", or "all" for every store).
#include <cstdint>
#include <memory>
#include <string>

#include "data/db/IConfigData.h"

namespace economy {

struct AchievementsConfigData : data::IConfigData {
    std::string id;
    std::string name;  // the game's achievement name
    std::string achievementId;
    int32_t progress = 0;  // for the game's use
    std::string store;

    template <class V>
    void Fields(V& v) {
        v("id", id);
        v("name", name);
        v("achievementId", achievementId);
        v("progress", progress);
        v("store", store);
    }

    std::string GetTableName() const override { return "achievement_config"; }
    std::string GetId() const override { return id; }
    std::string ToLogString() const override;
    std::unique_ptr<data::IConfigData> Clone() const override {
        return std::make_unique<AchievementsConfigData>(*this);
    }
};

}  // namespace economy

#pragma once
// One rank of the table "rank_config": reached when the player's xp is strictly above its
// threshold.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/db/IConfigData.h"
#include "data/models/GenericPropertyData.h"
#include "economy/elements/GameElementData.h"

namespace economy {

struct RankConfigData : data::IConfigData {
    std::string id;
    int32_t index = 0;  // what the progress state stores and RankUpSignal carries
    std::string name;
    int32_t xp = 0;  // the threshold
    std::string rankUpTextId;
    std::vector<GameElementData> restrictions;  // for the game's use
    std::vector<data::GenericPropertyData> properties;

    template <class V>
    void Fields(V& v) {
        v("id", id);
        v("index", index);
        v("name", name);
        v("xp", xp);
        v("rankUpTextId", rankUpTextId);
        v("restrictions", restrictions);
        v("properties", properties);
    }

    std::string GetTableName() const override { return "rank_config"; }
    std::string GetId() const override { return id; }
    std::string ToLogString() const override;
    std::unique_ptr<data::IConfigData> Clone() const override {
        return std::make_unique<RankConfigData>(*this);
    }
};

}  // namespace economy

#pragma once
// A live event: one row of the config table "event_config", defined by the game server. Its
// start and end are the server's time texts; the first asset is the banner, the second the prize
// picture. EventPrizeData is a prize by final rank or by score threshold.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/db/IConfigData.h"
#include "data/models/GenericPropertyData.h"
#include "economy/elements/GameElementData.h"
#include "kernel/interfaces/AssetData.h"

namespace economy {

struct EventPrizeData {
    GameElementData prize = GameElementData::CreateItem("", 0);
    int32_t value = 0;  // the rank of a rank prize, the score threshold of a progression prize

    template <class V>
    void Fields(V& v) {
        v("prize", prize);
        v("value", value);
    }

    [[nodiscard]] EventPrizeData Clone() const { return *this; }
    // "[EventPrizeData: ItemId=..., Value=...]"
    std::string ToString() const;
};

struct EventConfigData : data::IConfigData {
    std::string id;
    std::string name;
    std::string description;
    std::string objectiveId;
    std::string startTime;
    std::string endTime;
    std::vector<std::string> levels;
    std::vector<std::string> affinityItems;
    std::vector<EventPrizeData> rankPrizes;
    std::vector<EventPrizeData> progressionPrizes;
    std::vector<kernel::AssetData> assets;
    std::vector<data::GenericPropertyData> properties;
    std::vector<GameElementData> restrictions;

    template <class V>
    void Fields(V& v) {
        v("id", id);
        v("name", name);
        v("description", description);
        v("objectiveId", objectiveId);
        v("startTime", startTime);
        v("endTime", endTime);
        v("levels", levels);
        v("affinityItems", affinityItems);
        v("rankPrizes", rankPrizes);
        v("progressionPrizes", progressionPrizes);
        v("assets", assets);
        v("properties", properties);
        v("restrictions", restrictions);
    }

    std::string GetTableName() const override { return "event_config"; }
    std::string GetId() const override { return id; }
    std::string ToLogString() const override;
    std::unique_ptr<data::IConfigData> Clone() const override {
        return std::make_unique<EventConfigData>(*this);
    }
};

}  // namespace economy

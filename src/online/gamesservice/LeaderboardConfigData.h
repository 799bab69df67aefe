#pragma once
// One row of the table "leaderboard_config": the platform games service's id of one of the
// game's leaderboards in one store ("google", "ios", or "all" for every store).
#include <memory>
#include <string>

#include "data/db/IConfigData.h"

namespace online {

struct LeaderboardConfigData : data::IConfigData {
    std::string id;
    std::string name;
    std::string leaderboardId;
    std::string store;

    template <class V>
    void Fields(V& v) {
        v("id", id);
        v("name", name);
        v("leaderboardId", leaderboardId);
        v("store", store);
    }

    std::string GetTableName() const override { return "leaderboard_config"; }
    std::string GetId() const override { return id; }
    std::string ToLogString() const override {
        return "{ LeaderboardConfigData: id:" + id + " name:" + name +
               " leaderboardId:" + leaderboardId + " store:" + store + "}";
    }
    std::unique_ptr<data::IConfigData> Clone() const override {
        return std::make_unique<LeaderboardConfigData>(*this);
    }
};

}  // namespace online

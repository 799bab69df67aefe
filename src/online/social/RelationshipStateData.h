#pragma once
// One friend as the game server knows them: a row of the shared-state table "relationship_state",
// its id the friend's player id. The server fills the table; the device only reads it.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/db/ISharedData.h"
#include "economy/models/ProgressStateData.h"
#include "kernel/interfaces/AssetData.h"
#include "online/social/SocialNetworkData.h"

namespace online {

struct RelationshipStateData : data::ISharedData {
    static constexpr const char* TABLE_NAME = "relationship_state";

    std::string id;
    std::vector<SocialNetworkData> socialNetworks;
    std::string name;
    economy::ProgressStateData progress;
    kernel::AssetData image;  // value: the address of the friend's picture
    int32_t requestCount = 0;
    std::string timeFromLastRequest;

    template <class V>
    void Fields(V& v) {
        v("id", id);
        v("socialNetworks", socialNetworks);
        v("name", name);
        v("progress", progress);
        v("image", image);
        v("requestCount", requestCount);
        v("timeFromLastRequest", timeFromLastRequest);
    }

    std::string GetTableName() const override { return TABLE_NAME; }
    std::string GetId() const override { return id; }
    std::string ToLogString() const override;
    std::unique_ptr<data::ISharedData> Clone() const override {
        return std::make_unique<RelationshipStateData>(*this);
    }
};

}  // namespace online

#pragma once
// The player's registration for a live event: one row of the shared-state table "event_state"
// (id: the event's id), written by the server's registration answer and synchronised with it.
#include <cstdint>
#include <memory>
#include <string>

#include "data/db/ISharedData.h"

namespace economy {

struct EventStateData : data::ISharedData {
    static constexpr const char* TableName = "event_state";

    std::string id;
    int32_t score = 0;  // the player's best score in the event
    int32_t progressionIndex = 0;
    std::string playerName;
    int32_t bucket = 0;  // the leaderboard bucket the server assigned
    bool isConcluded = false;

    template <class V>
    void Fields(V& v) {
        v("id", id);
        v("score", score);
        v("progressionIndex", progressionIndex);
        v("playerName", playerName);
        v("bucket", bucket);
        v("isConcluded", isConcluded);
    }

    std::string GetTableName() const override { return TableName; }
    std::string GetId() const override { return id; }
    std::string ToLogString() const override;
    std::unique_ptr<data::ISharedData> Clone() const override {
        return std::make_unique<EventStateData>(*this);
    }
};

}  // namespace economy

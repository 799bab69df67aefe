/*
 * Lets the storage code handle a level's record without knowing its type: Fields hands each member
 * with its stored name to a visitor, and the overrides give the table, the row's key and a copy.
 */
#pragma once
// The kept result of one level, a row of the shared-state table "level_state" (id: the level's
// config id).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/db/ISharedData.h"
#include "economy/records/PlayerMatchData.h"

namespace economy {

struct LevelStateData : data::ISharedData {
    std::string id;
    // MatchStateModel::EndMatch takes a score of 0 as a level not played before, so a result kept
    // with score 0 still reports as a first time.
    int32_t score = 0;
    int32_t xpGained = 0;
    MatchStatus status = MatchStatus::Lost;
    std::vector<ItemData> itemsInUse;
    std::vector<GameElementData> progress;
    std::vector<GameElementData> currenciesEarned;
    std::vector<GameElementData> properties;

    template <class V>
    void Fields(V& v) {
        v("id", id);
        v("score", score);
        v("xpGained", xpGained);
        v("status", status);
        v("itemsInUse", itemsInUse);
        v("progress", progress);
        v("currenciesEarned", currenciesEarned);
        v("properties", properties);
    }

    std::string GetTableName() const override { return "level_state"; }
    std::string GetId() const override { return id; }
    std::string ToLogString() const override;
    std::unique_ptr<data::ISharedData> Clone() const override {
        return std::make_unique<LevelStateData>(*this);
    }
};

}  // namespace economy

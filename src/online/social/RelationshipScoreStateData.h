#pragma once
// The friends' scores of one level: a row of the shared-state table "relationship_score_state",
// its id the level's config id. The server fills the table; the device only reads it.
#include <memory>
#include <string>
#include <vector>

#include "data/db/ISharedData.h"
#include "online/social/ScoreData.h"

namespace online {

struct RelationshipScoreStateData : data::ISharedData {
    static constexpr const char* TABLE_NAME = "relationship_score_state";

    std::string id;
    std::vector<ScoreData> scores;

    template <class V>
    void Fields(V& v) {
        v("id", id);
        v("scores", scores);
    }

    std::string GetTableName() const override { return TABLE_NAME; }
    std::string GetId() const override { return id; }
    // "[RelationshipScoreStateData: id=12, scores=[[ScoreData: ...],...]]"
    std::string ToLogString() const override;
    std::unique_ptr<data::ISharedData> Clone() const override {
        return std::make_unique<RelationshipScoreStateData>(*this);
    }
};

}  // namespace online

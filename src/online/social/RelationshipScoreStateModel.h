#pragma once
// The friends' scores per level (shared-state table "relationship_score_state"), read only: the
// social sync stores the rows the server sends.
#include <optional>
#include <string>
#include <vector>

#include "data/models/SharedStateModel.h"
#include "online/social/RelationshipScoreStateData.h"

namespace online {

class RelationshipScoreStateModel : public data::SharedStateModel<RelationshipScoreStateData> {
public:
    RelationshipScoreStateModel() : SharedStateModel("RelationshipScoreStateModel") {}

    // Copies of the level's scores; nothing when no row has that level.
    std::optional<std::vector<ScoreData>> GetScores(const std::string& levelConfigId) const;
    static std::string GetTableName() { return RelationshipScoreStateData::TABLE_NAME; }
};

}  // namespace online

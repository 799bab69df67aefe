/*
 * Looks up a level's scores by walking the rows in stored order; the first row with the id wins,
 * and the walk stops there.
 */
#include "online/social/RelationshipScoreStateModel.h"

#include "foundation/extensions/ICollectionExtensions.h"

namespace online {

std::optional<std::vector<ScoreData>> RelationshipScoreStateModel::GetScores(
    const std::string& levelConfigId) const {
    for (const auto& item : _sharedStateItems) {
        if (item.id == levelConfigId) return foundation::ICollectionExtensions::Clone(item.scores);
    }
    return std::nullopt;
}

}  // namespace online

/*
 * Builds the log text of a score row from its id and the list text of its scores.
 */
#include "online/social/RelationshipScoreStateData.h"

#include "foundation/extensions/ICollectionExtensions.h"

namespace online {

std::string RelationshipScoreStateData::ToLogString() const {
    return "[RelationshipScoreStateData: id=" + id +
           ", scores=" + foundation::ICollectionExtensions::ArrayString(scores) + "]";
}

}  // namespace online

/*
 * Builds one line of log text for a friend's row. The nested progress and image values supply
 * their own text, so a change to their format shows up here too.
 */
#include "online/social/RelationshipStateData.h"

#include "foundation/extensions/ICollectionExtensions.h"

namespace online {

std::string RelationshipStateData::ToLogString() const {
    return "[RelationshipStateData: id=" + id +
           ", socialNetworks=" + foundation::ICollectionExtensions::ArrayString(socialNetworks) +
           ", name=" + name + ", progress=" + progress.ToLogString() +
           ", image=" + image.ToString() + ", requestCount=" + std::to_string(requestCount) +
           ", timeFromLastRequest=" + timeFromLastRequest + "]";
}

}  // namespace online

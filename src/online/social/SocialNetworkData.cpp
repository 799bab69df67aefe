/*
 * Formats a friend's network account as one line, network name first.
 */
#include "online/social/SocialNetworkData.h"

namespace online {

std::string SocialNetworkData::ToString() const {
    return std::string("[SocialNetworkData: type=") + SocialNetworkName(type) + ", id=" + id + "]";
}

}  // namespace online

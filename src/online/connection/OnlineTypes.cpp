/*
 * The switch has no default label; NoNetwork breaks out to the final return, which also catches
 * numbers that match no enumerator.
 */
#include "online/connection/OnlineTypes.h"

namespace online {

const char* SocialNetworkName(SocialNetwork network) {
    switch (network) {
        case SocialNetwork::Facebook:
            return "Facebook";
        case SocialNetwork::GameCenter:
            return "GameCenter";
        case SocialNetwork::PlayServices:
            return "PlayServices";
        case SocialNetwork::NoNetwork:
            break;
    }
    return "NoNetwork";
}

}  // namespace online

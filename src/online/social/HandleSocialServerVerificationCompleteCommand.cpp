/*
 * Turns a network value into a fixed text with one switch.
 */
#include "online/social/HandleSocialServerVerificationCompleteCommand.h"

namespace online {

std::string HandleSocialServerVerificationCompleteCommand::GetSocialNetworkName(
    SocialNetwork network) {
    switch (network) {
        case SocialNetwork::Facebook:
            return "facebook";
        case SocialNetwork::GameCenter:
            return "Game Center";
        case SocialNetwork::PlayServices:
            return "Google Play";
        // Also catches values added to the enum later, so a new network needs its own case to get
        // a name.
        default:
            return "No Network";
    }
}

}  // namespace online

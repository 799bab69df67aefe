/*
 * Ends the wait for a social network login and, if it succeeded, copies the account's details from
 * the network service into a connect request for the social sync.
 */
#include "online/social/SocialNetworkAuthenticateCommand.h"

#include "foundation/log/CoreLogger.h"
#include "online/social/SocialStateModel.h"

namespace online {

void SocialNetworkAuthenticateCommand::Execute() {
    foundation::CoreLogger::LogDebug(
        "SocialServices", std::string("Execute IsLoggedIn ") + (isLoggedIn ? "True" : "False"));
    // Done before the login check, so a failed login ends the waiting state too.
    SocialStateModel::SetWaitingForSocialLogin(false);
    if (!isLoggedIn) return;
    SocialConnectData data;
    data.network = SocialNetwork::Facebook;
    data.email = socialNetworkService->Email();
    data.photoUrl = socialNetworkService->PhotoUrl();
    data.userName = socialNetworkService->UserName();
    data.userId = socialNetworkService->UserId();
    data.userToken = socialNetworkService->UserToken();
    data.initiatedByUser = true;
    socialSync->ConnectToNetwork(std::move(data));
}

}  // namespace online

/*
 * Turns a games service sign-in into a connect request that carries just the network and the
 * social id.
 */
#include "online/social/SocialServiceAuthenticateCommand.h"

#include "engine/App.h"
#include "foundation/log/CoreLogger.h"

namespace online {

void SocialServiceAuthenticateCommand::Execute() {
    const bool signedIn = socialService->IsAuthenticated();
    // Read before the sign-in check so that the log line shows it for a failed sign-in as well.
    const std::string socialId = socialService->SocialId();
    foundation::CoreLogger::LogDebug("SocialServiceAuthenticateCommand",
                                     std::string("Execute IsAuthenticated:") +
                                         (signedIn ? "True" : "False") + " SocialId:" + socialId);
    if (!signedIn) return;
    SocialConnectData data;
    data.userId = socialId;
    data.network =
        eng::App::Platform() == "Android" ? SocialNetwork::PlayServices : SocialNetwork::GameCenter;
    // initiatedByUser is not set here, unlike after a social network login.
    socialSync->ConnectToNetwork(std::move(data));
}

}  // namespace online

#pragma once
// The game's view of the social sync: ties social accounts to the server player and refreshes
// the friends and their scores.
#include <string>

#include "online/connection/OnlineTypes.h"

namespace online {

class ISocialSync {
public:
    virtual ~ISocialSync() = default;
    virtual void ConnectToNetwork(SocialConnectData data) = 0;
    virtual void SwitchUser(const std::string& playerId) = 0;
    virtual void RefreshRelationships() = 0;
    virtual void RefreshRelationsScores(const std::string& levelConfigId) = 0;
};

}  // namespace online

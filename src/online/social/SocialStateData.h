#pragma once
// The player's social state, the state record "socialState": the server player, the accounts on
// the social network and the platform games services, the e-mail address and the picture. The
// e-mail address is the player's own data: the log text masks it.
#include <memory>
#include <string>
#include <vector>

#include "data/db/IStateData.h"
#include "data/models/GenericPropertyData.h"
#include "kernel/interfaces/AssetData.h"
#include "online/connection/OnlineTypes.h"

namespace online {

struct SocialStateData : data::IStateData {
    static constexpr const char* kStateName = "socialState";

    std::string playerId;
    std::string playerName;
    std::string facebookId;
    std::string facebookName;
    std::string gameCenterId;
    std::string googlePlayId;
    std::string email;
    // The picture's address as an Image entry; a new record holds an empty String entry.
    kernel::AssetData profileImage{"", kernel::AssetType::String, ""};
    std::vector<data::GenericPropertyData> properties;

    template <class V>
    void Fields(V& v) {
        v("playerId", playerId);
        v("playerName", playerName);
        v("facebookId", facebookId);
        v("facebookName", facebookName);
        v("gameCenterId", gameCenterId);
        v("googlePlayId", googlePlayId);
        v("email", email);
        v("profileImage", profileImage);
        v("properties", properties);
    }

    // The user id on that network; empty for NoNetwork.
    [[nodiscard]] std::string GetNetworkUserId(SocialNetwork network) const;
    // The field of that network's user id; null for NoNetwork.
    std::string* NetworkUserIdField(SocialNetwork network);
    // Facebook, GameCenter or PlayServices for their exact names, NoNetwork for anything else.
    [[nodiscard]] static SocialNetwork GetNetworkFromString(const std::string& text);

    std::string GetStateName() const override { return kStateName; }
    std::string ToLogString() const override;
    std::unique_ptr<data::IStateData> Clone() const override {
        return std::make_unique<SocialStateData>(*this);
    }
};

}  // namespace online

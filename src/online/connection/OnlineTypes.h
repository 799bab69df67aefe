#pragma once
// The small records and enumerations that travel with server requests.
#include <cstdint>
#include <string>

namespace online {

enum class SocialNetwork : int32_t {
    NoNetwork = 0,
    Facebook = 1,
    GameCenter = 2,
    PlayServices = 3
};

// "Facebook", "GameCenter", "PlayServices" or "NoNetwork" (also for a number outside the list).
const char* SocialNetworkName(SocialNetwork network);

// What the social sync sends to connect the player's social account.
struct SocialConnectData {
    SocialNetwork network = SocialNetwork::NoNetwork;
    std::string email;
    std::string photoUrl;
    std::string userName;
    std::string userId;
    std::string userToken;  // a secret: never logged
    bool firstTimeConnect = false;
    bool initiatedByUser = false;

    template <class V>
    void Fields(V& v) {
        v("network", network);
        v("email", email);
        v("photoUrl", photoUrl);
        v("userName", userName);
        v("userId", userId);
        v("userToken", userToken);
        v("firstTimeConnect", firstTimeConnect);
        v("initiatedByUser", initiatedByUser);
    }
};

// A player found on a social network who already has a game on the server.
struct NewSocialPlayerData {
    std::string id;
    std::string name;
    int32_t level = 0;
    SocialNetwork socialType = SocialNetwork::NoNetwork;

    template <class V>
    void Fields(V& v) {
        v("id", id);
        v("name", name);
        v("level", level);
        v("socialType", socialType);
    }
};

// The analytics reports the server takes, each at its own end point.
enum class ZarnAnalyticsEventType : int32_t {
    LevelReport = 0,
    ReviveReport = 1,
    CinemaReport = 2,
    CustomReport = 3,
};

}  // namespace online

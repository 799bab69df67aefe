#pragma once
// One social-network account of a friend: the network and the user id there.
#include <string>

#include "online/connection/OnlineTypes.h"

namespace online {

struct SocialNetworkData {
    SocialNetwork type = SocialNetwork::NoNetwork;
    std::string id;

    template <class V>
    void Fields(V& v) {
        v("type", type);
        v("id", id);
    }

    [[nodiscard]] SocialNetworkData Clone() const { return *this; }
    // "[SocialNetworkData: type=Facebook, id=...]"
    std::string ToString() const;
};

}  // namespace online

#pragma once
// A connect the player started found the account already known. Nothing is shown yet.
#include <string>

#include "online/connection/OnlineTypes.h"
#include "platform/ioc/Command.h"

namespace online {

class HandleSocialServerVerificationCompleteCommand : public ioc::Command {
public:
    template <class I>
    void Inject(I& in) {
        in(network);
    }
    void Execute() override {}
    // "facebook", "Game Center", "Google Play", or "No Network" for any other value.
    static std::string GetSocialNetworkName(SocialNetwork network);

    SocialNetwork network = SocialNetwork::NoNetwork;
};

}  // namespace online

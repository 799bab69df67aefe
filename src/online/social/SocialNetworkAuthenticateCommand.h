#pragma once
// After a social network login: clears the waiting-for-login preference and, when logged in,
// connects the network's account to the server player as started by the player.
#include <memory>
#include <string>

#include "kernel/interfaces/ISocialServices.h"
#include "online/social/ISocialSync.h"
#include "platform/ioc/Command.h"

namespace online {

class SocialNetworkAuthenticateCommand : public ioc::Command {
public:
    template <class I>
    void Inject(I& in) {
        in(isLoggedIn);
        in(message);
        in(socialNetworkService);
        in(socialSync);
    }
    void Execute() override;

    bool isLoggedIn = false;
    std::string message;
    std::shared_ptr<kernel::ISocialNetworkService> socialNetworkService;
    std::shared_ptr<ISocialSync> socialSync;
};

}  // namespace online

#pragma once
// After the platform games service's sign-in: when the service is signed in (asked again, not
// taken from the signal), connects its social id to the server player, as Google Play on
// Android and Game Center elsewhere.
#include <memory>

#include "kernel/interfaces/ISocialServices.h"
#include "online/social/ISocialSync.h"
#include "platform/ioc/Command.h"

namespace online {

class SocialServiceAuthenticateCommand : public ioc::Command {
public:
    template <class I>
    void Inject(I& in) {
        in(socialService);
        in(socialSync);
    }
    void Execute() override;

    std::shared_ptr<kernel::ISocialService> socialService;
    std::shared_ptr<ISocialSync> socialSync;
};

}  // namespace online

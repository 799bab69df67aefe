#pragma once
// Shows the banners on request when banners are in use at all (and an age is known); the show's
// promise is not waited for.
#include <memory>

#include "kernel/interfaces/IAdServices.h"
#include "kernel/interfaces/IAudience.h"
#include "platform/ioc/Command.h"

namespace publishing {

class ShowBannersCommand : public ioc::Command {
public:
    std::shared_ptr<kernel::IBannerAds> bannerAds;
    std::shared_ptr<kernel::IAudience> audience;

    template <class I>
    void Inject(I& in) {
        in(bannerAds);
        in.Optional(audience);
    }

    void Execute() override;
};

}  // namespace publishing

#pragma once
// Opens the publisher's more-apps stand ("moreApps") when it is ready. Banners that were showing
// are hidden while the stand shows and requested again once it closes.
#include <memory>

#include "kernel/interfaces/IAdServices.h"
#include "kernel/interfaces/IAudience.h"
#include "kernel/interfaces/ILocationManager.h"
#include "platform/ioc/Command.h"
#include "publishing/ads/AdSignals.h"

namespace publishing {

class ShowAppShelfCommand : public ioc::Command {
public:
    std::shared_ptr<kernel::ILocationManager> locationManager;
    std::shared_ptr<kernel::IBannerAds> bannerAds;
    std::shared_ptr<RequestBannersSignal> requestBannersSignal;
    std::shared_ptr<kernel::IAudience> audience;

    template <class I>
    void Inject(I& in) {
        in(locationManager);
        in(bannerAds);
        in(requestBannersSignal);
        in.Optional(audience);
    }

    void Execute() override;
    void HandleShowResult(const kernel::LocationResult& result);
    void HandleCloseResult(const kernel::LocationResult& result);

    bool bannersWereShown = false;

private:
    std::shared_ptr<kernel::IPopupHandle> handle_;
};

}  // namespace publishing

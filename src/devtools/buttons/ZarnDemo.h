#pragma once
// The ad demo view: shows and hides the publisher's banners.
#include <memory>

#include "kernel/interfaces/IAdServices.h"
#include "presentation/views/GameView.h"

namespace devtools {

class ZarnDemo : public presentation::GameView {
public:
    std::shared_ptr<kernel::IBannerAds> bannersAds;

    template <class I>
    void Inject(I& in) {
        GameView::Inject(in);
        in(bannersAds);
    }

    // The banners' promises are not awaited.
    void ShowBanners() { (void)bannersAds->Show(); }
    void HideBanners() { (void)bannersAds->Hide(); }
};

}  // namespace devtools

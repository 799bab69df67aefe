#pragma once
// The ad demo view: shows and hides the publisher's banners and asks for an interstitial.
#include <memory>

#include "kernel/interfaces/IAdServices.h"
#include "presentation/views/GameView.h"
#include "publishing/ads/AdSignals.h"

namespace devtools {

class ZarnDemo : public presentation::GameView {
public:
    std::shared_ptr<kernel::IBannerAds> bannersAds;
    std::shared_ptr<publishing::RequestInterstitialSignal> requestInterstitialSignal;

    template <class I>
    void Inject(I& in) {
        GameView::Inject(in);
        in(bannersAds);
        in(requestInterstitialSignal);
    }

    // The banners' promises are not awaited.
    void ShowBanners() { (void)bannersAds->Show(); }
    void HideBanners() { (void)bannersAds->Hide(); }
    // With no location the interstitial is the scene-transitions one.
    void ShowInterstitial() { requestInterstitialSignal->Dispatch(nullptr); }
};

}  // namespace devtools

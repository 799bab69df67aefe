/*
 * Bridges the banner service's hub events to promises and signals. Show and Hide only issue the
 * request and hand back the pending promise; the hub's shown and hidden events settle it and
 * update the showing flag.
 */
#include "publishing/ads/YOxaBannerAdsProvider.h"

#include "engine/Console.h"
#include "engine/gfx/Screen.h"

namespace publishing {

void YOxaBannerAdsProvider::Init() {
    YoxaEventSystem* hub = hub_.Hub();
    if (!hub) return;
    hub_.Listen(hub->onBannerShownEvent, [this] {
        // The member is replaced before resolving, so a continuation that calls Show gets a fresh
        // promise, not the one being settled.
        ioc::Promise<> settled = showPromise_;
        showPromise_ = {};
        isShowingBanners = true;
        settled.Resolve();
        shown_->Dispatch();
    });
    hub_.Listen(hub->onBannerHiddenEvent, [this] {
        ioc::Promise<> settled = hidePromise_;
        hidePromise_ = {};
        isShowingBanners = false;
        settled.Resolve();
        hidden_->Dispatch();
    });
    hub_.Listen(hub->onBannerWillDisplayEvent, [this] { willDisplay_->Dispatch(); });
    hub_.Listen(hub->onBannerCloseEvent, [this] { closed_->Dispatch(); });
}

ioc::Promise<> YOxaBannerAdsProvider::Show() {
    eng::Console::Log("YOxaBannerAdsProvider: showing banner ads");
    if (IYoxaBanners* service = bannerService.Get()) (void)service->Show();
    // Calls made before the next shown event share this promise.
    return showPromise_;
}

ioc::Promise<> YOxaBannerAdsProvider::Hide() {
    eng::Console::Log("YOxaBannerAdsProvider: hiding banner ads");
    if (IYoxaBanners* service = bannerService.Get()) service->Hide();
    return hidePromise_;
}

float YOxaBannerAdsProvider::GetAdHeightInPercentage() {
    const float height = GetAdHeight();
    const float dpi = eng::Screen::Dpi();
    const float screenHeight = static_cast<float>(eng::Screen::Height());
    const float scale = dpi / 160.0f;
    // A fraction, not a percentage: 320 dpi gives scale 2, so a height of 50 on a 1000-pixel
    // screen yields 0.1. A zero dpi or screen height yields 0 and avoids the division.
    const float share = (screenHeight > 0 && dpi > 0) ? scale * height / screenHeight : 0.0f;
    eng::Console::Log(" ScreenDPI: " + std::to_string(dpi) + " BannerScale: " +
                      std::to_string(scale) + " Banner Height: " + std::to_string(height) +
                      " Screen Height: " + std::to_string(screenHeight) +
                      " Banner Percent:  " + std::to_string(share));
    return share;
}

}  // namespace publishing

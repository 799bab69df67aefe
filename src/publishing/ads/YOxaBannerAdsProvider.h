#pragma once
// The framework's banners over the SDK's banner service. Hub events settle the pending show or
// hide promise (every caller until then shares it), track whether banners show and raise the
// banner signals. This build carries no SDK banner service: the manager answers null, and the
// provider then does nothing (its promises stay pending, it is inactive, heights are 0).
#include <memory>

#include "kernel/interfaces/IAdServices.h"
#include "publishing/ads/HubListeners.h"
#include "publishing/yoxa/IYoxaServiceManager.h"
#include "publishing/yoxa/SdkServiceSlot.h"

namespace publishing {

class IYoxaBanners : public IYoxaSetupService {
public:
    virtual void Hide() = 0;
    virtual bool Show() = 0;
    virtual float GetAdHeight() = 0;
    virtual bool IsBlockingViewNeeded() = 0;
    virtual bool IsActive() = 0;
    virtual bool IsAlignedToTop() = 0;
    virtual void* GetImplementation() { return nullptr; }
};

class YOxaBannerAdsProvider : public kernel::IBannerAds {
public:
    SdkServiceSlot<IYoxaBanners> bannerService{"YoxaBannersService"};

    template <class I>
    void Inject(I&) {}
    void PostConstruct() { Init(); }
    void Init();

    std::shared_ptr<kernel::BannerAdsShownSignal> bannerAdsShownSignal() override { return shown_; }
    std::shared_ptr<kernel::BannerAdsHiddenSignal> bannerAdsHiddenSignal() override {
        return hidden_;
    }
    std::shared_ptr<kernel::BannerAdsWillDisplaySignal> bannerAdsWillDisplaySignal() override {
        return willDisplay_;
    }
    std::shared_ptr<kernel::BannerAdsClosedSignal> bannerAdsClosedSignal() override {
        return closed_;
    }
    bool IsShowing() override { return isShowingBanners; }
    ioc::Promise<> Show() override;
    ioc::Promise<> Hide() override;
    bool IsAlignedToTop() override {
        IYoxaBanners* service = bannerService.Get();
        return service && service->IsAlignedToTop();
    }
    float GetAdHeight() override {
        IYoxaBanners* service = bannerService.Get();
        return service ? service->GetAdHeight() : 0;
    }
    // The banner's share of the screen height; 0 while the screen's density is unknown (0).
    float GetAdHeightInPercentage() override;
    bool IsActive() override {
        IYoxaBanners* service = bannerService.Get();
        return service && service->IsActive();
    }

    bool isShowingBanners = false;

private:
    // The four signals have one type, so the provider keeps its own and hands them out.
    std::shared_ptr<kernel::BannerAdsShownSignal> shown_ =
        std::make_shared<kernel::BannerAdsShownSignal>();
    std::shared_ptr<kernel::BannerAdsHiddenSignal> hidden_ =
        std::make_shared<kernel::BannerAdsHiddenSignal>();
    std::shared_ptr<kernel::BannerAdsWillDisplaySignal> willDisplay_ =
        std::make_shared<kernel::BannerAdsWillDisplaySignal>();
    std::shared_ptr<kernel::BannerAdsClosedSignal> closed_ =
        std::make_shared<kernel::BannerAdsClosedSignal>();
    ioc::Promise<> showPromise_, hidePromise_;
    HubListeners hub_;
};

}  // namespace publishing

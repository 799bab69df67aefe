/*
 * Declares what game code may ask of the ad providers: requests that finish later return promises,
 * and banner changes are announced through signals.
 */
#pragma once
// Rewarded videos and banners of the publisher.
#include <memory>

#include "platform/ioc/Promise.h"
#include "platform/ioc/Signal.h"

namespace kernel {

// A caller can ask IsAdReady first; the promise's bool then tells a watched video from one that
// was closed early.
class IRewardedAds {
public:
    virtual ~IRewardedAds() = default;
    // Resolved when the video closes: true when it was watched.
    virtual ioc::Promise<bool> ShowAd() = 0;
    virtual bool IsAdReady() = 0;
    virtual bool IsAdPlaying() = 0;
};

using BannerAdsShownSignal = ioc::Signal<>;
using BannerAdsHiddenSignal = ioc::Signal<>;
using BannerAdsWillDisplaySignal = ioc::Signal<>;
using BannerAdsClosedSignal = ioc::Signal<>;

// Show and Hide promise completion without a value, so a caller that needs the resulting state
// asks IsShowing or listens to the signals.
class IBannerAds {
public:
    virtual ~IBannerAds() = default;
    virtual std::shared_ptr<BannerAdsShownSignal> bannerAdsShownSignal() = 0;
    virtual std::shared_ptr<BannerAdsHiddenSignal> bannerAdsHiddenSignal() = 0;
    virtual std::shared_ptr<BannerAdsWillDisplaySignal> bannerAdsWillDisplaySignal() = 0;
    virtual std::shared_ptr<BannerAdsClosedSignal> bannerAdsClosedSignal() = 0;
    virtual bool IsShowing() = 0;
    virtual ioc::Promise<> Show() = 0;
    virtual ioc::Promise<> Hide() = 0;
    virtual bool IsAlignedToTop() = 0;
    virtual float GetAdHeight() = 0;
    virtual float GetAdHeightInPercentage() = 0;
    virtual bool IsActive() = 0;
};

}  // namespace kernel

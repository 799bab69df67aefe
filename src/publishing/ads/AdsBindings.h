#pragma once
// The ad and rate-us bindings, for the composition root: every signal a cross-context singleton
// of its own class, bound before the commands it runs.
#include "platform/ioc/Context.h"

namespace publishing {

// Main context, among the publishing interface bindings: the ad signals and RateUsStateModel;
// RequestInterstitialSignal -> ShowInterstitialCommand, RequestAppShelfSignal ->
// ShowAppShelfCommand, RequestRewardedAdsSignal -> ShowRewardedAdsCommand,
// RewardedAdResultSignal -> RewardedAdResultHandlerCommand, RequestBannersSignal ->
// ShowBannersCommand, YoxaSessionStartSignal -> ShowSessionStartCommand. The first-loaded-scene
// row adds ShowSessionStartCommand itself.
void BindAds(ioc::Context& context);
// Game context, after its rebinding of YoxaSessionStartSignal: that signal ->
// QuibSessionStartCommand; IRateUsService -> RateUsService, shared with every context.
void BindKitAds(ioc::Context& context);

}  // namespace publishing

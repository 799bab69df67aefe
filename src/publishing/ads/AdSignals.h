#pragma once
// The ad request and outcome signals; each is a cross-context singleton of the main context.
#include "economy/elements/GameElementData.h"
#include "kernel/interfaces/ApplicationLocation.h"
#include "platform/ioc/Signal.h"

namespace publishing {

// Runs ShowInterstitialCommand; a null location means "sceneTransitions".
class RequestInterstitialSignal : public ioc::Signal<const kernel::ApplicationLocation*> {};
// The interstitial request got its show result (success or failure).
class InterstitialShownSignal : public ioc::Signal<kernel::LocationResult> {};
// The interstitial request is over: closed after showing, or failed.
class InterstitialDoneSignal : public ioc::Signal<kernel::LocationResult> {};
class RequestBannersSignal : public ioc::Signal<> {};
class RequestAppShelfSignal : public ioc::Signal<> {};
// One rewarded video for the reward; runs ShowRewardedAdsCommand.
class RequestRewardedAdsSignal : public ioc::Signal<economy::GameElementData> {};
// The outcome of one request: watched, and the reward it was made for.
class RewardedAdResultSignal : public ioc::Signal<bool, economy::GameElementData> {};
// Video availability changed.
class RewardedAdReadySignal : public ioc::Signal<bool> {};
class RewardedAdWillShowSignal : public ioc::Signal<> {};
// A video closed with its reward decision.
class RewardedAdClosedSignal : public ioc::Signal<bool> {};

}  // namespace publishing

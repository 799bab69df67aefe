/*
 * Ties the ad signals to the commands they run, in one function per context. BindAds first makes
 * its signals and the rate-us state shared singletons, then attaches commands.
 * YoxaSessionStartSignal is only given a command here, a different one in each function.
 */
#include "publishing/ads/AdsBindings.h"

#include "publishing/ads/AdSignals.h"
#include "publishing/ads/QuibSessionStartCommand.h"
#include "publishing/ads/RewardedAdResultHandlerCommand.h"
#include "publishing/ads/ShowAppShelfCommand.h"
#include "publishing/ads/ShowBannersCommand.h"
#include "publishing/ads/ShowInterstitialCommand.h"
#include "publishing/ads/ShowRewardedAdsCommand.h"
#include "publishing/ads/ShowSessionStartCommand.h"
#include "publishing/rateus/RateUsService.h"
#include "publishing/rateus/RateUsStateModel.h"
#include "publishing/yoxa/YoxaTypes.h"

namespace publishing {

namespace {
template <class S>
void Shared(ioc::Context& context) {
    // One instance serves every context, so a dispatch in one reaches listeners that were injected
    // in another.
    context.Injection().Bind<S>().ToSingleton().CrossContext();
}
}  // namespace

void BindAds(ioc::Context& context) {
    Shared<RequestInterstitialSignal>(context);
    Shared<InterstitialShownSignal>(context);
    Shared<InterstitialDoneSignal>(context);
    Shared<RequestBannersSignal>(context);
    Shared<RequestAppShelfSignal>(context);
    Shared<RequestRewardedAdsSignal>(context);
    Shared<RewardedAdResultSignal>(context);
    Shared<RewardedAdReadySignal>(context);
    Shared<RewardedAdWillShowSignal>(context);
    Shared<RewardedAdClosedSignal>(context);
    Shared<RateUsStateModel>(context);
    // The shown, done, ready, will-show and closed signals get no command and work through
    // listeners alone. RewardedAdResultSignal has both: a dispatch runs its command and also
    // reaches QuibAdsControl::RewardResultEvent.
    ioc::CommandBinder& commands = context.Commands();
    commands.Bind<RequestInterstitialSignal>().To<ShowInterstitialCommand>();
    commands.Bind<RequestAppShelfSignal>().To<ShowAppShelfCommand>();
    commands.Bind<RequestRewardedAdsSignal>().To<ShowRewardedAdsCommand>();
    commands.Bind<RewardedAdResultSignal>().To<RewardedAdResultHandlerCommand>();
    commands.Bind<RequestBannersSignal>().To<ShowBannersCommand>();
    commands.Bind<YoxaSessionStartSignal>().To<ShowSessionStartCommand>();
}

void BindKitAds(ioc::Context& context) {
    context.Commands().Bind<YoxaSessionStartSignal>().To<QuibSessionStartCommand>();
    context.Injection()
        .Bind<kernel::IRateUsService>()
        .To<RateUsService>()
        .ToSingleton()
        .CrossContext();
}

}  // namespace publishing

/*
 * Enters the ad types into the meta registry in one pass: signals, then commands, service
 * providers and views. Signals and commands are entered bare, while providers name the interface
 * they implement and views name their base class. The bases and interfaces given here have to
 * agree with the C++ declarations.
 */
#include "publishing/ads/RegisterAds.h"

#include "engine/EngineJson.h"
#include "meta/TypeBuilder.h"
#include "publishing/ads/AdSignals.h"
#include "publishing/ads/AdjustToBannersHeightView.h"
#include "publishing/ads/MoreAppsButtonView.h"
#include "publishing/ads/QuibAdsControl.h"
#include "publishing/ads/QuibMoreAppButton.h"
#include "publishing/ads/QuibSessionStartCommand.h"
#include "publishing/ads/RewardedAdResultHandlerCommand.h"
#include "publishing/ads/RewardedAdsButtonView.h"
#include "publishing/ads/ShowAppShelfCommand.h"
#include "publishing/ads/ShowBannersCommand.h"
#include "publishing/ads/ShowInterstitialCommand.h"
#include "publishing/ads/ShowRewardedAdsCommand.h"
#include "publishing/ads/ShowSessionStartCommand.h"
#include "publishing/ads/YOxaBannerAdsProvider.h"
#include "publishing/ads/YOxaRewardedAdsProvider.h"
#include "publishing/ads/YoxaNativeCampaignVideoPlayer.h"

namespace publishing {

void RegisterAds(meta::Registry& registry) {
    // Commands receive these by injection; ShowInterstitialCommand, for example, raises the shown
    // and done signals.
    registry.Type<RequestInterstitialSignal>();
    registry.Type<InterstitialShownSignal>();
    registry.Type<InterstitialDoneSignal>();
    registry.Type<RequestBannersSignal>();
    registry.Type<RequestAppShelfSignal>();
    registry.Type<RequestRewardedAdsSignal>();
    registry.Type<RewardedAdResultSignal>();
    registry.Type<RewardedAdReadySignal>();
    registry.Type<RewardedAdWillShowSignal>();
    registry.Type<RewardedAdClosedSignal>();

    registry.Type<ShowInterstitialCommand>();
    registry.Type<ShowSessionStartCommand>();
    // Entered as a type of its own beside ShowSessionStartCommand, from which it derives.
    registry.Type<QuibSessionStartCommand>();
    registry.Type<ShowRewardedAdsCommand>();
    registry.Type<RewardedAdResultHandlerCommand>();
    registry.Type<ShowBannersCommand>();
    registry.Type<ShowAppShelfCommand>();

    // The commands hold IRewardedAds and IBannerAds pointers, not these classes, so the interface
    // links matter.
    registry.Type<YOxaRewardedAdsProvider>().Implements<kernel::IRewardedAds>();
    registry.Type<YOxaBannerAdsProvider>().Implements<kernel::IBannerAds>();

    // Both wire themselves to the button on their object.
    registry.Type<RewardedAdsButtonView>().Base<presentation::MainView>();
    registry.Type<MoreAppsButtonView>().Base<presentation::MainView>();
    registry.Type<AdjustToBannersHeightView>().Base<presentation::GameView>();
    // Has both a base and an interface; QuibMoreAppButton fetches the control from the main holder
    // and casts it back to this class.
    registry.Type<QuibAdsControl>()
        .Base<presentation::GameView>()
        .Implements<kit::IQuibAdsControl>();
    // Its base is the kit's button, whose Fields it calls before listing its own.
    registry.Type<QuibMoreAppButton>().Base<kit::QuibUINormalButton>();
    registry.Type<YoxaNativeCampaignVideoPlayer>().Base<eng::Behaviour>();
}

}  // namespace publishing

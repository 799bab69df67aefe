/*
 * Tells the type registry about the publishing layer: its classes, their bases and interfaces, and
 * the methods that can be reached by name. RegisterPublishing does its work once per registry,
 * registers the kit and economy layers before its own types, and ends with the ads and rate-us
 * registrations. Each Type call returns a builder on which Base, Implements and Method are
 * chained. The explicit instantiation at the end provides the JSON mapping of RateUsStateData for
 * other sources to link against.
 */
#include "publishing/RegisterPublishing.h"

#include "economy/RegisterEconomy.h"
#include "engine/EngineJson.h"
#include "kit/RegisterKit.h"
#include "meta/Json.h"
#include "meta/Registry.h"
#include "meta/TypeBuilder.h"
#include "publishing/ads/RegisterAds.h"
#include "publishing/analytics/AnalyticsEvents.h"
#include "publishing/analytics/AnalyticsService.h"
#include "publishing/analytics/QuibFlurry.h"
#include "publishing/locations/PopupHandle.h"
#include "publishing/locations/YOxaLocationManagerProvider.h"
#include "publishing/permissions/YOxaAndroidPermissionsWrapper.h"
#include "publishing/privacy/PrivacySettingsButton.h"
#include "publishing/privacy/YoxaAudienceProvider.h"
#include "publishing/qxp/QxPAds.h"
#include "publishing/qxp/QxPAnalytics.h"
#include "publishing/qxp/QxPCore.h"
#include "publishing/qxp/QxPNativeCampaign.h"
#include "publishing/qxp/QxPPrivacySettings.h"
#include "publishing/qxp/QxPSocial.h"
#include "publishing/rateus/RateUsStateData.h"
#include "publishing/rateus/RegisterRateUs.h"
#include "publishing/services/NotificationSignals.h"
#include "publishing/services/YoxaSocialService.h"
#include "publishing/yoxa/OnSceneUnloadCrashTools.h"
#include "publishing/yoxa/YOxaCoreInitializer.h"
#include "publishing/yoxa/YoxaCrashToolService.h"
#include "publishing/yoxa/YoxaEventSystem.h"
#include "publishing/yoxa/YoxaGameMusicPauseNotice.h"
#include "publishing/yoxa/YoxaSerializedData.h"
#include "publishing/yoxa/YoxaVersionsMgr.h"

namespace publishing {

void RegisterPublishing(meta::Registry& registry) {
    // The first call under this name goes on and later ones return here, so calling again adds
    // nothing twice. The kit and economy calls below sit behind the same guard.
    if (!registry.FirstRegistration("publishing")) return;
    kit::RegisterKit(registry);
    economy::RegisterEconomy(registry);
    registry.Type<QxPIncludedServicesScriptableObject>().Base<eng::DataAsset>();
    registry.Type<YoxaInternalSettingsData>().Base<eng::DataAsset>();
    registry.Type<YoxaSerializedData>().Base<eng::DataAsset>();
    registry.Type<QxPGameObject>().Base<eng::Behaviour>();
    // The text is the registered name and the member pointer is what it stands for. The compiler
    // checks the pointer but not the text, so a misspelt name still builds, and renaming the C++
    // method leaves the registered name as it was.
    registry.Type<CoreDelegate>().Base<eng::Behaviour>().Method("OnNewQxPSession",
                                                                &CoreDelegate::OnNewQxPSession);
    registry.Type<PrivacySettingsDelegate>()
        .Base<eng::Behaviour>()
        .Method("OnRemoteConsentModeReady", &PrivacySettingsDelegate::OnRemoteConsentModeReady)
        .Method("OnConsentProcessDone", &PrivacySettingsDelegate::OnConsentProcessDone)
        .Method("OnPrivacySettingsPopUpClosed",
                &PrivacySettingsDelegate::OnPrivacySettingsPopUpClosed);
    // A handler added to this class gets no registered name until it has its own Method line here;
    // the same holds for the delegates below.
    registry.Type<InterstitialsDelegate>()
        .Base<eng::Behaviour>()
        .Method("OnInterstitialLoaded", &InterstitialsDelegate::OnInterstitialLoaded)
        .Method("OnInterstitialShown", &InterstitialsDelegate::OnInterstitialShown)
        .Method("OnInterstitialClosed", &InterstitialsDelegate::OnInterstitialClosed);
    registry.Type<RewardedAdsDelegate>()
        .Base<eng::Behaviour>()
        .Method("OnRewardedAdsReady", &RewardedAdsDelegate::OnRewardedAdsReady)
        .Method("OnRewardedAdsShown", &RewardedAdsDelegate::OnRewardedAdsShown)
        .Method("OnRewardedAdsClosed", &RewardedAdsDelegate::OnRewardedAdsClosed);
    registry.Type<CrossPromotionDelegate>()
        .Base<eng::Behaviour>()
        .Method("OnCrossPromotionReady", &CrossPromotionDelegate::OnCrossPromotionReady)
        .Method("OnCrossPromotionShown", &CrossPromotionDelegate::OnCrossPromotionShown)
        .Method("OnCrossPromotionClosed", &CrossPromotionDelegate::OnCrossPromotionClosed);
    registry.Type<PromotionDelegate>()
        .Base<eng::Behaviour>()
        .Method("OnPromotionLoaded", &PromotionDelegate::OnPromotionLoaded)
        .Method("OnPromotionClosed", &PromotionDelegate::OnPromotionClosed);
    // These names begin with a lower-case "on", unlike those of the other delegates, so copy the
    // spelling and don't assume it.
    registry.Type<AnalyticsDelegate>()
        .Base<eng::Behaviour>()
        .Method("onRemoteFetchCompleted", &AnalyticsDelegate::onRemoteFetchCompleted)
        .Method("onRemoteValueProviderReady", &AnalyticsDelegate::onRemoteValueProviderReady)
        .Method("onRequestValueComplete", &AnalyticsDelegate::onRequestValueComplete)
        .Method("onRequestValueDictionaryComplete",
                &AnalyticsDelegate::onRequestValueDictionaryComplete);
    registry.Type<NativeCampaignDelegate>()
        .Base<eng::Behaviour>()
        .Method("OnNativeCampaignIsReady", &NativeCampaignDelegate::OnNativeCampaignIsReady)
        .Method("OnNativeCampaignRequestShow", &NativeCampaignDelegate::OnNativeCampaignRequestShow)
        .Method("OnNativeCampaignRequestHide",
                &NativeCampaignDelegate::OnNativeCampaignRequestHide);
    registry.Type<SocialDelegate>()
        .Base<eng::Behaviour>()
        .Method("OnSocialSignInSuccess", &SocialDelegate::OnSocialSignInSuccess)
        .Method("OnSocialSignInFail", &SocialDelegate::OnSocialSignInFail)
        .Method("OnSocialSignOut", &SocialDelegate::OnSocialSignOut);

    // The hub's entry points, and nothing else of it, by name.
    auto hub = registry.Type<YoxaEventSystem>().Base<eng::Behaviour>();
    // The names come from the hub's own table, so a new entry point is added there and not here.
    // An entry may carry a handler with text, one without an argument, or both; with both, the two
    // are registered under the same name.
    for (const YoxaEventSystem::EntryPoint& entry : YoxaEventSystem::EntryPoints()) {
        if (entry.withText) hub.Method(entry.name, entry.withText);
        if (entry.noArg) hub.Method(entry.name, entry.noArg);
    }

    // Two interfaces are listed in one call, the specific one and the general IService. The
    // interfaces named in this function all belong to kernel, so other layers can use them without
    // including publishing's headers.
    registry.Type<YOxaCoreInitializer>()
        .Implements<kernel::IYoxaCoreInitializer, kernel::IService>();
    registry.Type<SetupYoxaCommand>();
    registry.Type<YOxaCoreServices>().Implements<kernel::IYoxaCoreServices>();
    registry.Type<YOxaCrashTools>().Implements<kernel::ICrashTools>();
    // Its base is a presentation view, whose default registration goes to the game context.
    registry.Type<OnSceneUnloadCrashTools>().Base<presentation::GameView>();
    registry.Type<AppInfoService>().Implements<kernel::IAppInfo>();
    // Plain records and signals get a bare Type call: known to the registry, with no base,
    // interface or named method declared here.
    registry.Type<NotificationData>();
    registry.Type<NotificationClickedSignal>();
    registry.Type<NotificationsReceivedSignal>();
    registry.Type<ShareService>().Implements<kernel::IShareService>();
    registry.Type<EngineNotifications>()
        .Implements<kernel::ILocalNotificationServices, kernel::IService>();
    registry.Type<YoxaSessionStartSignal>();
    registry.Type<YoxaRestartAppSignal>();
    registry.Type<ParentalGateClosedSignal>();
    registry.Type<AnalyticsService>().Implements<kernel::IAnalyticsService>();
    registry.Type<AnalyticsEvents>();
    registry.Type<YOxaAndroidPermissionsWrapper>();
    registry.Type<YOxaLocationManagerProvider>().Implements<kernel::ILocationManager>();
    registry.Type<PopupHandle>().Implements<kernel::IPopupHandle>();

    // The audience and the age gate's SDK side.
    registry.Type<YoxaAudienceProvider>().Implements<kernel::IAudience>();
    // The privacy-settings button.
    registry.Type<PrivacySettingsButton>().Base<eng::Behaviour>();
    // What the kit reaches of publishing, bound in the game context.
    registry.Type<QuibFlurry>().Implements<kernel::IKitAnalytics>();
    // The kernel interface lets the kit use this class without depending on publishing, which
    // itself depends on the kit.
    registry.Type<YoxaGameMusicPauseNotice>().Implements<kernel::IGameMusicPauseNotice>();
    // Ads and rate-us.
    RegisterAds(registry);
    // Rate-us keeps its type list in its own function, on the same registry and behind the guard
    // at the top, so its new types are added there.
    RegisterRateUs(registry);
}

}  // namespace publishing

// The JSON mappings of the records that the layer's models and loaders read and write through
// header templates, for the files that use them without meta/Json.h (see meta/JsonMapping.h).
template struct meta::JsonMappingOf<publishing::RateUsStateData>;

/*
 * Turns configuration rows into injection bindings, then fills the gaps with null providers.
 * Execute reads the rows, LoadBinding applies them one at a time so that a bad row costs only
 * itself, and LoadNullBindings runs last. A binding from a row or from a context therefore takes
 * precedence over the null provider of the same interface.
 */
#include "contexts/LoadBindingsCommand.h"

#include <string>
#include <vector>

#include "engine/Console.h"
#include "foundation/log/CoreLogger.h"
#include "kernel/interfaces/IAdServices.h"
#include "kernel/interfaces/IAnalyticsService.h"
#include "kernel/interfaces/ILocationManager.h"
#include "kernel/interfaces/INotificationService.h"
#include "kernel/interfaces/IPublisherServices.h"
#include "kernel/interfaces/ISocialServices.h"
#include "kernel/services/null/NullAdServices.h"
#include "kernel/services/null/NullAnalyticsProvider.h"
#include "kernel/services/null/NullNotificationServices.h"
#include "kernel/services/null/NullPublisherServices.h"
#include "kernel/services/null/NullSocialServices.h"
#include "kernel/tasks/ExceptionText.h"
#include "meta/Json.h"
#include "meta/TypeName.h"
#include "platform/ioc/Errors.h"
#include "platform/ioc/InjectionBinder.h"

namespace kernel {

void LoadBindingsCommand::Execute() {
    foundation::CoreLogger::LogDebug("LoadBindingsCommand", "Execute");
    // Declared outside the try: a failed read leaves it empty, the loop below does nothing and the
    // null providers are still bound.
    std::vector<data::BindingData> entries;
    try {
        entries = zarnConfigModel->GetBindings();
    } catch (...) {
        eng::Console::LogWarning("BindingLoading - could not read the bindings: " +
                                 CurrentExceptionMessage());
    }
    for (const data::BindingData& entry : entries) LoadBinding(entry);
    // Whatever went wrong above, every interface ends up with a provider.
    LoadNullBindings();
}

void LoadBindingsCommand::LoadBinding(const data::BindingData& entry) {
    try {
        // ConsumeBindings takes JSON text, so the row is wrapped in a list of one and written back
        // as JSON. Three rows make three calls, and a failure in the second still lets the third
        // be tried.
        GetInjectionBinder().ConsumeBindings(
            meta::ToJsonText(std::vector<data::BindingData>{entry}));
        eng::Console::Log("BindingLoading - Successfully binded: " + entry.ToString());
    } catch (const ioc::InjectionError&) {
        // An injection error is logged without its own text; the branch below adds a warning with
        // the message for any other exception.
        eng::Console::Log("BindingLoading - did not load binding: " + entry.ToString());
    } catch (...) {
        eng::Console::Log("BindingLoading - did not load binding: " + entry.ToString());
        eng::Console::LogWarning(CurrentExceptionMessage());
    }
}

template <class T, class S>
void LoadBindingsCommand::LoadNullProvider() {
    ioc::InjectionBinder& binder = GetInjectionBinder();
    // An existing binding is kept. The ISocialService that GameContext binds before the start
    // signal, for example, is left alone.
    if (binder.GetBinding<T>()) return;
    eng::Console::Log("LoadBindingsCommand - no provider for " +
                      std::string(meta::ShortTypeName(meta::FullTypeName<T>())) +
                      " loaded from zarn_config json bindings, loading null provider " +
                      std::string(meta::ShortTypeName(meta::FullTypeName<S>())));
    // Bound across contexts, so the game context resolves the same null object as the main one.
    binder.Bind<T>().template To<S>().ToSingleton().CrossContext();
}

// InitCommand injects ISocialNetworkService and INotificationService without marking them
// optional, so both need a provider before that command's turn in the sequence. Each call looks at
// its own interface alone: if IBannerAds were the only one of the fourteen already bound, the
// other thirteen would get null providers.
void LoadBindingsCommand::LoadNullBindings() {
    LoadNullProvider<ILocationManager, NullLocations>();
    LoadNullProvider<IYoxaCoreInitializer, NullYoxaCoreInitializer>();
    LoadNullProvider<IYoxaCoreServices, NullYoxaCoreServices>();
    LoadNullProvider<IAppsFlyer, NullYoxaAppsFlyer>();
    LoadNullProvider<ISocialNetworkService, NullSocialNetworkProvider>();
    LoadNullProvider<ISocialService, NullSocialProvider>();
    LoadNullProvider<IRewardedAds, NullRewardedAds>();
    LoadNullProvider<IBannerAds, NullBannerAds>();
    LoadNullProvider<IRateUsService, NullRateUsService>();
    LoadNullProvider<IAppInfo, NullAppInfoService>();
    LoadNullProvider<IShareService, NullShareServiceProvider>();
    LoadNullProvider<INotificationService, NullNotificationService>();
    LoadNullProvider<ICrashTools, NullYoxaCrashTools>();
    LoadNullProvider<IAnalyticsService, NullAnalyticsProvider>();
}

}  // namespace kernel

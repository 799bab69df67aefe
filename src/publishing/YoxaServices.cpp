// The table of SDK services the manager makes by name: it names services of every folder of the
// layer, so it stands above them all, while the manager stays below the services that use it.
#include "publishing/ads/YoxaNativeCampaign.h"
#include "publishing/ads/YoxaRewardedAds.h"
#include "publishing/analytics/YoxaAnalyticsService.h"
#include "publishing/analytics/YoxaAppsFlyerService.h"
#include "publishing/locations/YoxaLocationManagerService.h"
#include "publishing/privacy/YoxaAudience.h"
#include "publishing/privacy/YoxaConsent.h"
#include "publishing/rateus/YoxaRateUsService.h"
#include "publishing/services/YoxaSocialService.h"
#include "publishing/yoxa/YOXAMgr.h"
#include "publishing/yoxa/YoxaCrashToolService.h"

namespace publishing {

namespace {
template <class T>
std::shared_ptr<IYoxaService> Make(IYoxaServiceManager& manager) {
    return std::make_shared<T>(manager);
}
}  // namespace

const std::map<std::string, YOXAMgr::ServiceFactory>& YOXAMgr::Services() {
    static const std::map<std::string, ServiceFactory> services = {
        {"YoxaSocialService", &Make<YoxaSocialService>},
        {"YoxaCrashToolService", &Make<YoxaCrashToolService>},
        {"YoxaExternalConfiguration", &Make<YoxaExternalConfiguration>},
        {"YoxaAnalyticsService", &Make<YoxaAnalyticsService>},
        {"YoxaAppsFlyerService", &Make<YoxaAppsFlyerService>},
        {"YoxaLocationManagerService", &Make<YoxaLocationManagerService>},
        {"YoxaConsent", &Make<YoxaConsent>},
        {"YoxaAudience", &Make<YoxaAudience>},
        {"YoxaRewardedAds", &Make<YoxaRewardedAds>},
        {"YoxaRateUsService", &Make<YoxaRateUsService>},
        {"YoxaNativeCampaign", &Make<YoxaNativeCampaign>},
    };
    return services;
}

}  // namespace publishing

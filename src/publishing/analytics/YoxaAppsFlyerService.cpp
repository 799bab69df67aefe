/*
 * Hands attribution events to QxPAppsFlyer; true means handed over, not that delivery was
 * confirmed.
 */
#include "publishing/analytics/YoxaAppsFlyerService.h"

#include "publishing/qxp/QxPReporting.h"

namespace publishing {

bool YoxaAppsFlyerService::LogEvent(const std::string& name, const YoxaParams& params) {
    QxPAppsFlyer::LogEvent(name, &params);
    return true;
}

}  // namespace publishing

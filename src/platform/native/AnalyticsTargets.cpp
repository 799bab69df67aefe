/*
 * Turns a mask in the bridge's numbers into back-end names.
 */
#include "platform/native/AnalyticsTargets.h"

#include <utility>

namespace native {

// The mask must already be in those numbers: 5 holds bits 1 and 4 and gives "QxAnalytics" and
// "Firebase".
std::vector<std::string> AnalyticsTargets::BackEnds(int64_t mask) {
    static constexpr std::pair<int64_t, const char*> kNames[] = {
        {ToBridge(ANALYTICS_TARGET_Qx_ANALYTICS), "QxAnalytics"},
        {ToBridge(ANALYTICS_TARGET_DELTA_DNA), "DeltaDNA"},
        {ToBridge(ANALYTICS_TARGET_FIREBASE), "Firebase"},
    };
    std::vector<std::string> names;
    for (const auto& [bit, name] : kNames) {
        if (mask & bit) names.emplace_back(name);
    }
    return names;
}

}  // namespace native

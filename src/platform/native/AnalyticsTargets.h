#pragma once
// The analytics back ends an event goes to, as one bit each. Every layer, from the framework's
// services down to the native side's reading, uses these same values, so a mask means the same
// back ends wherever it is read.
#include <cstdint>
#include <string>
#include <vector>

namespace native {

struct AnalyticsTargets {
    static constexpr int64_t ANALYTICS_TARGET_FLURRY = 1;
    static constexpr int64_t ANALYTICS_TARGET_Qx_ANALYTICS = 2;
    static constexpr int64_t ANALYTICS_TARGET_DELTA_DNA = 4;
    static constexpr int64_t ANALYTICS_TARGET_FIREBASE = 8;
    static constexpr int64_t ANALYTICS_YOXA_INTERNAL_TARGETS =
        ANALYTICS_TARGET_FLURRY | ANALYTICS_TARGET_Qx_ANALYTICS;

    // The back ends of a mask by name ("Flurry", "QxAnalytics", "DeltaDNA", "Firebase"), in bit
    // order; unknown bits name nothing.
    static std::vector<std::string> BackEnds(int64_t mask);
};

}  // namespace native

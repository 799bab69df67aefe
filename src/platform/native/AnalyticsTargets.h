#pragma once
// The analytics back ends an event goes to, as one bit each. The game and the framework name
// targets by these values only. The SDK bridge and the plug-in layer number the back ends their
// own way (FLURRY 0, QX_ANALYTICS 1, DELTA_DNA 2, FIREBASE 4), and the native side reads every
// mask it gets by those numbers; the bridge's own events convert with ToBridge. A mask a caller
// passes in goes through every layer unchanged.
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

    // The bridge's numbers for a mask of the values above (Flurry has no bit there).
    static constexpr int64_t ToBridge(int64_t targets) {
        int64_t bridge = 0;
        if (targets & ANALYTICS_TARGET_Qx_ANALYTICS) bridge |= 1;
        if (targets & ANALYTICS_TARGET_DELTA_DNA) bridge |= 2;
        if (targets & ANALYTICS_TARGET_FIREBASE) bridge |= 4;
        return bridge;
    }

    // The back ends the native side reads in a mask, by the bridge's numbers ("QxAnalytics",
    // "DeltaDNA", "Firebase"), in bit order; other bits name nothing.
    static std::vector<std::string> BackEnds(int64_t mask);
};

}  // namespace native

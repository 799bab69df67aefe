#pragma once
// Generic game events: each carries the minutes played so far ("game_time") besides its own
// parameters, and goes to the FLURRY back end.
#include <memory>
#include <string>

#include "kernel/interfaces/IAnalyticsService.h"

namespace publishing {

struct GeneralAnalyticsEvents {
    static constexpr const char* AdShow = "ad_show";
};

class AnalyticsEvents {
public:
    static constexpr int kMaxGamePlayMinutes = 300;

    std::shared_ptr<kernel::IAnalyticsService> analyticsService;
    kernel::AnalyticsParams parameters;

    template <class I>
    void Inject(I& in) {
        in(analyticsService);
    }

    void ReportGenericEvent(const std::string& name, const kernel::AnalyticsParams& extra = {});
    // Whole minutes since the application started, at most kMaxGamePlayMinutes.
    static int GamePlayMinutes();
};

}  // namespace publishing

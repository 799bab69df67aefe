#pragma once
// The kit's analytics facade over the framework's analytics service of the game context: events
// with the service's own targets, timed events, and DeltaDNA events (targets 4). The game context
// binds it as the kit's analytics; the static forms reach that instance and drop the event while
// there is none. The service is looked up again at each event until the start sequence has bound
// one.
#include <string>

#include "kernel/interfaces/IAnalyticsService.h"
#include "kernel/interfaces/IKitPublishing.h"

namespace publishing {

class QuibFlurry : public kernel::IKitAnalytics {
public:
    kernel::IAnalyticsService* analyticsService = nullptr;

    template <class I>
    void Inject(I& in) {
        in.Optional(analyticsService);
    }

    // The game context's facade, made on first use; null without a game context.
    // Owned by the game context.
    static QuibFlurry* Instance();

    // One entry (the kit's analytics).
    void LogEvent(const std::string& name, const std::string& key,
                  const std::string& value) override;
    static void LogEvent(const std::string& name, const kernel::AnalyticsParams& params);
    static void LogEvent(const std::string& name);
    static void TimeStart(const std::string& name);
    static void TimeEnd(const std::string& name);
    static void LogEventDeltaDNA(const std::string& name, const kernel::AnalyticsParams& params);
    static void LogEventDeltaDNA(const std::string& name);

private:
    // The service is owned by the game context, or by the world when it is a component.
    kernel::IAnalyticsService* Service();
    // The instance's service, or null.
    static kernel::IAnalyticsService* Current();
};

}  // namespace publishing

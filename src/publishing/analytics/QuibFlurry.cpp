#include "publishing/analytics/QuibFlurry.h"

#include "kit/core/QuibRoot.h"

namespace publishing {

namespace {
template <class T>
T* BoundInGame() {
    ioc::Context* context = kit::QuibRoot::Context();
    if (!context || !context->Injection().GetBinding<T>()) return nullptr;
    return context->Injection().GetInstance<T>();
}
}  // namespace

QuibFlurry* QuibFlurry::Instance() {
    return dynamic_cast<QuibFlurry*>(BoundInGame<kernel::IKitAnalytics>());
}

kernel::IAnalyticsService* QuibFlurry::Service() {
    if (!analyticsService) analyticsService = BoundInGame<kernel::IAnalyticsService>();
    return analyticsService;
}

kernel::IAnalyticsService* QuibFlurry::Current() {
    QuibFlurry* flurry = Instance();
    return flurry ? flurry->Service() : nullptr;
}

void QuibFlurry::LogEvent(const std::string& name, const std::string& key,
                          const std::string& value) {
    if (kernel::IAnalyticsService* service = Service())
        service->LogEvent(name, {{key, value}}, false);
}

void QuibFlurry::LogEvent(const std::string& name, const kernel::AnalyticsParams& params) {
    if (kernel::IAnalyticsService* service = Current()) service->LogEvent(name, params, false);
}

void QuibFlurry::LogEvent(const std::string& name) { LogEvent(name, kernel::AnalyticsParams{}); }

void QuibFlurry::TimeStart(const std::string& name) {
    if (kernel::IAnalyticsService* service = Current()) service->LogEvent(name, {}, true);
}

void QuibFlurry::TimeEnd(const std::string& name) {
    if (kernel::IAnalyticsService* service = Current()) service->EndLogEvent(name, {});
}

void QuibFlurry::LogEventDeltaDNA(const std::string& name, const kernel::AnalyticsParams& params) {
    if (kernel::IAnalyticsService* service = Current())
        service->LogEvent(kernel::AnalyticsTargets::ANALYTICS_TARGET_DELTA_DNA, name, params,
                          false);
}

void QuibFlurry::LogEventDeltaDNA(const std::string& name) {
    LogEventDeltaDNA(name, kernel::AnalyticsParams{});
}

}  // namespace publishing

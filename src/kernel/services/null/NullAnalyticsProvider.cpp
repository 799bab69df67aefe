/*
 * Turns each analytics call into one console line that holds the method's name and an event name,
 * id or end point. Nothing is queued or sent, and no method here reads or changes the stored
 * targets, so the calls may come in any order.
 */
#include "kernel/services/null/NullAnalyticsProvider.h"

#include "engine/Console.h"

namespace kernel {

void NullAnalyticsProvider::LogEvent(const std::string& name, const AnalyticsParams&, bool) {
    eng::Console::Log("NullAnalyticsProvider - LogEvent : " + name);
}

// The targets argument is left out of the line, so both LogEvent overloads write the same text for
// the same event name.
void NullAnalyticsProvider::LogEvent(int64_t, const std::string& name, const AnalyticsParams&,
                                     bool) {
    eng::Console::Log("NullAnalyticsProvider - LogEvent : " + name);
}

void NullAnalyticsProvider::EndLogEvent(const std::string& name, const AnalyticsParams&) {
    eng::Console::Log("NullAnalyticsProvider - EndLogEvent : " + name);
}

void NullAnalyticsProvider::ReviveReport(const std::string& levelConfigId, bool, bool, bool, bool,
                                         bool, int32_t, int32_t) {
    eng::Console::Log("NullAnalyticsProvider - ReviveReport : " + levelConfigId);
}

// The level id may be absent; value_or supplies a fallback text, so such a report is still logged
// instead of reading an empty optional.
void NullAnalyticsProvider::LevelReport(const std::optional<std::string>& levelConfigId, bool, bool,
                                        bool, int32_t) {
    eng::Console::Log("NullAnalyticsProvider - LevelReport : " + levelConfigId.value_or(""));
}

// Series "s1" with episode "e2" ends the line with "s1,e2"; action, duration and status are
// dropped.
void NullAnalyticsProvider::CinemaReport(const std::string& seriesId, const std::string& episodeId,
                                         const std::string&, int32_t, const std::string&) {
    eng::Console::Log("NullAnalyticsProvider - CinemaReport : " + seriesId + "," + episodeId);
}

void NullAnalyticsProvider::CustomReport(const std::string& endPoint, const std::string&) {
    // The report body may carry player data: only where it was going is logged.
    eng::Console::Log("NullAnalyticsProvider - CustomReport : " + endPoint);
}

}  // namespace kernel

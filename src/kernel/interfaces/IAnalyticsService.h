#pragma once
// Named analytics events with their parameters, each sent to the back ends of a targets mask.
#include <cstdint>
#include <map>
#include <string>

#include "platform/native/AnalyticsTargets.h"

namespace kernel {

using AnalyticsTargets = native::AnalyticsTargets;
using AnalyticsParams = std::map<std::string, std::string>;

class IAnalyticsService {
public:
    virtual ~IAnalyticsService() = default;
    virtual int64_t Targets() const = 0;
    virtual void SetTargets(int64_t targets) = 0;
    // With the service's own targets.
    virtual void LogEvent(const std::string& name, const AnalyticsParams& params, bool timed) = 0;
    virtual void LogEvent(int64_t targets, const std::string& name, const AnalyticsParams& params,
                          bool timed) = 0;
    virtual void EndLogEvent(const std::string& name, const AnalyticsParams& params) = 0;
};

}  // namespace kernel

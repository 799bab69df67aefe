#pragma once
// The plug-in layer's report-only facades: crash breadcrumbs, analytics events, install
// attribution and the native pop-up manager. Off Android, or without the native service, they
// do nothing and their queries answer false.
#include <cstdint>
#include <map>
#include <string>

namespace publishing {

using EventParams = std::map<std::string, std::string>;

class QxPCrashTool {
public:
    static void AddBreadCrumb(const std::string& crumb);
    static void ClearAllBreadCrumbs();
};

class QxPAnalytics {
public:
    static void LogEvent(int64_t targets, const std::string& name, const EventParams* params,
                         bool timed, bool internal);
    static void EndLogEvent(const std::string& name, const EventParams* params);
};

class QxPAppsFlyer {
public:
    static void LogEvent(const std::string& name, const EventParams* params);
};

class QxPPopupMgr {
public:
    static bool ShouldShow(const std::string& source);
    static void OnShown(const std::string& source);
    static void OnClosed(const std::string& source);
};

}  // namespace publishing

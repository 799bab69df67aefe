#pragma once
// The plug-in layer's report-only facades: crash breadcrumbs, install attribution and the native
// pop-up manager. Off Android, or without the native service, they do nothing and their queries
// answer false.
#include <cstdint>
#include <map>
#include <string>

#include "publishing/qxp/QxPAnalytics.h"

namespace publishing {

class QxPCrashTool {
public:
    static void AddBreadCrumb(const std::string& crumb);
    static void ClearAllBreadCrumbs();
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

/*
 * Passes breadcrumbs on in two steps: the framework's class asks the manager for the crash service
 * on each call, and that service hands the crumb to QxPCrashTool; on desktop, or when the manager
 * returns no service, the call does nothing.
 */
#include "publishing/yoxa/YoxaCrashToolService.h"

#include "engine/App.h"
#include "publishing/qxp/QxPReporting.h"
#include "publishing/yoxa/YOXAMgr.h"

namespace publishing {

void YoxaCrashToolService::AddBreadCrumb(const std::string& crumb) {
    QxPCrashTool::AddBreadCrumb(crumb);
}
void YoxaCrashToolService::ClearAllBreradCrumbs() { QxPCrashTool::ClearAllBreadCrumbs(); }

YOxaCrashTools::YOxaCrashTools() : desktop_(!eng::App::IsMobile()) {}

void YOxaCrashTools::AddBreadCrumb(const std::string& crumb) {
    if (desktop_) return;
    if (auto tool = YOXAMgr::Instance().GetCrashMonitoringToolService()) tool->AddBreadCrumb(crumb);
}

void YOxaCrashTools::ClearAllBreadCrumbs() {
    if (desktop_) return;
    if (auto tool = YOXAMgr::Instance().GetCrashMonitoringToolService())
        tool->ClearAllBreradCrumbs();
}

bool YOxaCoreServices::OnBackPressed() { return YOXAMgr::Instance().OnBackPressed(); }

}  // namespace publishing

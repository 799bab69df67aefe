/*
 * Forwards each report straight to its native service, holding nothing but the three service
 * handles. Each handle has its own state type, so the facades choose their implementation and log
 * a missing object independently.
 */
#include "publishing/qxp/QxPReporting.h"

#include "publishing/qxp/QxPNativeService.h"
#include "publishing/qxp/RunState.h"

namespace publishing {

namespace {
struct CrashState {
    QxPNativeService native{"getCrashTool", &QxPIncludedServicesScriptableObject::crashTool,
                            "QxPCrashTool::AndroidImpl: failed to get Crash Tool native instance."};
};
struct AppsFlyerState {
    QxPNativeService native{
        "getAppsFlyer", &QxPIncludedServicesScriptableObject::appsFlyer,
        "QxPAppsFlyer::AndroidImpl: failed to get AppsFlyer Tool native instance."};
};
struct PopupState {
    // With a null flag no included-services setting can turn the pop-up manager off.
    QxPNativeService native{"getPopUpMgr", nullptr,
                            "QxPPopupMgr::AndroidImpl: failed to get native instance."};
};

}  // namespace

void QxPCrashTool::AddBreadCrumb(const std::string& crumb) {
    RunState<CrashState>().native.Call("addBreadCrumb", crumb);
}
void QxPCrashTool::ClearAllBreadCrumbs() {
    RunState<CrashState>().native.Call("clearAllBreadCrumbs");
}

void QxPAppsFlyer::LogEvent(const std::string& name, const EventParams* params) {
    RunState<AppsFlyerState>().native.Call("logEvent", name, QxPAnalytics::ParamsJson(params));
}

bool QxPPopupMgr::ShouldShow(const std::string& source) {
    return RunState<PopupState>().native.Call<bool>("shouldShow", source);
}
// The native method is named "onShow", and the one for OnClosed "onClose"; calls go by these
// strings, so renaming the facade's methods must leave them alone.
void QxPPopupMgr::OnShown(const std::string& source) {
    RunState<PopupState>().native.Call("onShow", source);
}
void QxPPopupMgr::OnClosed(const std::string& source) {
    RunState<PopupState>().native.Call("onClose", source);
}

}  // namespace publishing

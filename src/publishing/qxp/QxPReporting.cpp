#include "publishing/qxp/QxPReporting.h"

#include <nlohmann/json.hpp>

#include "publishing/qxp/QxPNativeService.h"
#include "publishing/qxp/RunState.h"

namespace publishing {

namespace {
struct CrashState {
    QxPNativeService native{"getCrashTool", &QxPIncludedServicesScriptableObject::crashTool,
                            "QxPCrashTool::AndroidImpl: failed to get Crash Tool native instance."};
};
struct AnalyticsState {
    QxPNativeService native{"getAnalytics", &QxPIncludedServicesScriptableObject::analytics,
                            "QxPAnalytics::AndroidImpl: failed to get native instance."};
};
struct AppsFlyerState {
    QxPNativeService native{
        "getAppsFlyer", &QxPIncludedServicesScriptableObject::appsFlyer,
        "QxPAppsFlyer::AndroidImpl: failed to get AppsFlyer Tool native instance."};
};
struct PopupState {
    QxPNativeService native{"getPopUpMgr", nullptr,
                            "QxPPopupMgr::AndroidImpl: failed to get native instance."};
};

std::string ParamsJson(const EventParams* params) {
    if (!params) return "{}";
    return nlohmann::json(*params).dump();
}
}  // namespace

void QxPCrashTool::AddBreadCrumb(const std::string& crumb) {
    RunState<CrashState>().native.Call("addBreadCrumb", crumb);
}
void QxPCrashTool::ClearAllBreadCrumbs() {
    RunState<CrashState>().native.Call("clearAllBreadCrumbs");
}

void QxPAnalytics::LogEvent(int64_t targets, const std::string& name, const EventParams* params,
                            bool timed, bool internal) {
    RunState<AnalyticsState>().native.Call("logEvent", targets, name, ParamsJson(params), timed,
                                           internal);
}
void QxPAnalytics::EndLogEvent(const std::string& name, const EventParams* params) {
    RunState<AnalyticsState>().native.Call("endLogEvent", name, ParamsJson(params));
}

void QxPAppsFlyer::LogEvent(const std::string& name, const EventParams* params) {
    RunState<AppsFlyerState>().native.Call("logEvent", name, ParamsJson(params));
}

bool QxPPopupMgr::ShouldShow(const std::string& source) {
    return RunState<PopupState>().native.Call<bool>("shouldShow", source);
}
void QxPPopupMgr::OnShown(const std::string& source) {
    RunState<PopupState>().native.Call("onShow", source);
}
void QxPPopupMgr::OnClosed(const std::string& source) {
    RunState<PopupState>().native.Call("onClose", source);
}

}  // namespace publishing

/*
 * Offers permission requests as promises and also serves them to the kit through the nested
 * Bridge. Each call is logged and passed on to the shared AndroidPermissionsWrapper, whose handler
 * resolves the promise. For the kit, Bridge waits on that promise and splits the result back into
 * lists for its event.
 */
#include "publishing/permissions/YOxaAndroidPermissionsWrapper.h"

#include "engine/Console.h"
#include "publishing/permissions/AndroidPermissionsWrapper.h"

namespace publishing {

namespace {
std::string ListText(const std::vector<std::string>& names) {
    std::string text = "[";
    for (const std::string& name : names) text += (text.size() > 1 ? ", " : "") + name;
    return text + "]";
}
}  // namespace

// The alive flag is cleared first, so that callbacks still held by pending promises know the
// bridge is gone. The kit's instance is reset only if it is still this bridge; one installed later
// by someone else stays in place.
YOxaAndroidPermissionsWrapper::~YOxaAndroidPermissionsWrapper() {
    *kitBridge_.alive = false;
    if (kit::IAndroidPermissionsBridge::Instance() == &kitBridge_)
        kit::IAndroidPermissionsBridge::SetInstance(nullptr);
}

void YOxaAndroidPermissionsWrapper::Bridge::RequestPermissions(
    const std::vector<std::string>& names) {
    // The callback holds its own shared_ptr to the flag, so the flag can still be read after the
    // bridge is destroyed. It must be tested before resultEvent_ is touched, because that goes
    // through this.
    owner_.RequestPermissions(names).Then(
        [this, alive = alive](const PermissionRequestResult& result) {
            if (!*alive) return;
            std::vector<std::string> permissions;
            std::vector<bool> granted;
            for (const auto& [name, flag] : result.Pairs()) {
                permissions.push_back(name);
                granted.push_back(flag);
            }
            resultEvent_.Dispatch(permissions, granted);
        });
}

void YOxaAndroidPermissionsWrapper::Log(const std::string& line) const {
    if (logger) {
        logger->Log(kTag, line);
    } else {
        eng::Console::Log(std::string(kTag) + ": " + line);
    }
}

ioc::Promise<PermissionRequestResult> YOxaAndroidPermissionsWrapper::RequestPermissions(
    const std::vector<std::string>& names) {
    Log("RequestPermissions: " + ListText(names));
    ioc::Promise<PermissionRequestResult> promise;
    // The handler resolves its own copy of the promise, so copies have to share one outcome. When
    // the call returns false nothing was queued and the handler will never run, which leaves the
    // resolve below as the only one. A vector<bool> built from a size alone is all false, hence
    // every name refused.
    const bool sent = AndroidPermissionsWrapper::Instance().RequestPermissions(
        names, [promise](const std::vector<std::string>& permissions,
                         const std::vector<bool>& granted) mutable {
            promise.Resolve(PermissionRequestResult::Create(permissions, granted));
        });
    // A caller waiting on a request that never left would wait for ever.
    if (!sent)
        promise.Resolve(PermissionRequestResult::Create(names, std::vector<bool>(names.size())));
    return promise;
}

bool YOxaAndroidPermissionsWrapper::IsPermissionGranted(const std::string& name) {
    Log("IsPermissionGranted :" + name);
    return AndroidPermissionsWrapper::Instance().CheckSelfPermission(name);
}

bool YOxaAndroidPermissionsWrapper::ShouldShowRequestPermissionRationale(const std::string& name) {
    Log("ShouldShowRequestPermissionRationale :" + name);
    return AndroidPermissionsWrapper::Instance().ShouldShowRequestPermissionRationale(name);
}

}  // namespace publishing

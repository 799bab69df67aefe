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

#pragma once
// The framework's runtime permissions as promises, over `AndroidPermissionsWrapper`: each
// request's promise resolves with that request's own answer.
#include <memory>
#include <string>
#include <vector>

#include "engine/Logger.h"
#include "platform/ioc/Promise.h"
#include "publishing/permissions/PermissionRequestResult.h"

namespace publishing {

class YOxaAndroidPermissionsWrapper {
public:
    static constexpr const char* kTag = "YOxaAndroidPermissionsWrapper";

    std::shared_ptr<eng::Logger> logger;

    template <class I>
    void Inject(I& in) {
        in.Optional(logger);
    }

    // A request that cannot be sent resolves at once with every name refused.
    ioc::Promise<PermissionRequestResult> RequestPermissions(const std::vector<std::string>& names);
    [[nodiscard]] bool IsPermissionGranted(const std::string& name);
    [[nodiscard]] bool ShouldShowRequestPermissionRationale(const std::string& name);

private:
    void Log(const std::string& line) const;
};

}  // namespace publishing

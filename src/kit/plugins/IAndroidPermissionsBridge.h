#pragma once
// The kit's view of the publishing SDK's runtime-permission bridge. The publishing layer offers
// its bridge here (SetInstance); until it does, the bridge reads as absent: nothing is granted
// and a request sends nothing, so no answer ever follows.
#include <string>
#include <vector>

#include "platform/ioc/Signal.h"

namespace kit {

class IAndroidPermissionsBridge {
public:
    // (permission names, granted flags), in the order asked.
    using ResultEvent = ioc::Signal<std::vector<std::string>, std::vector<bool>>;

    virtual ~IAndroidPermissionsBridge() = default;
    [[nodiscard]] virtual bool CheckSelfPermission(const std::string& permission) = 0;
    [[nodiscard]] virtual bool ShouldShowRequestPermissionRationale(
        const std::string& permission) = 0;
    virtual void RequestPermissions(const std::vector<std::string>& permissions) = 0;
    virtual ResultEvent& OnRequestPermissionsResultEvent() = 0;

    // Null while the publishing layer offers none.
    static IAndroidPermissionsBridge* Instance() { return instance_; }
    static void SetInstance(IAndroidPermissionsBridge* bridge) { instance_ = bridge; }

private:
    inline static IAndroidPermissionsBridge* instance_ = nullptr;
};

}  // namespace kit

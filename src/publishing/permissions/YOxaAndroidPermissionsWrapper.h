#pragma once
// The framework's runtime permissions as promises, over `AndroidPermissionsWrapper`: each
// request's promise resolves with that request's own answer. The one the main context makes is
// also, while it lives, the kit's permission bridge, whose requests answer through its result
// event.
#include <memory>
#include <string>
#include <vector>

#include "engine/Logger.h"
#include "kit/plugins/IAndroidPermissionsBridge.h"
#include "platform/ioc/Promise.h"
#include "publishing/permissions/PermissionRequestResult.h"

namespace publishing {

class YOxaAndroidPermissionsWrapper {
public:
    static constexpr const char* kTag = "YOxaAndroidPermissionsWrapper";

    YOxaAndroidPermissionsWrapper() = default;
    YOxaAndroidPermissionsWrapper(const YOxaAndroidPermissionsWrapper&) = delete;
    YOxaAndroidPermissionsWrapper& operator=(const YOxaAndroidPermissionsWrapper&) = delete;
    ~YOxaAndroidPermissionsWrapper();

    std::shared_ptr<eng::Logger> logger;

    template <class I>
    void Inject(I& in) {
        in.Optional(logger);
    }
    // Offers this wrapper to the kit.
    void PostConstruct() { kit::IAndroidPermissionsBridge::SetInstance(&kitBridge_); }
    kit::IAndroidPermissionsBridge& KitBridge() { return kitBridge_; }

    // A request that cannot be sent resolves at once with every name refused.
    ioc::Promise<PermissionRequestResult> RequestPermissions(const std::vector<std::string>& names);
    [[nodiscard]] bool IsPermissionGranted(const std::string& name);
    [[nodiscard]] bool ShouldShowRequestPermissionRationale(const std::string& name);

private:
    // The kit's interface over this wrapper. An answer that comes after the wrapper is gone is
    // dropped.
    class Bridge final : public kit::IAndroidPermissionsBridge {
    public:
        explicit Bridge(YOxaAndroidPermissionsWrapper& owner) : owner_(owner) {}
        bool CheckSelfPermission(const std::string& name) override {
            return owner_.IsPermissionGranted(name);
        }
        bool ShouldShowRequestPermissionRationale(const std::string& name) override {
            return owner_.ShouldShowRequestPermissionRationale(name);
        }
        void RequestPermissions(const std::vector<std::string>& names) override;
        ResultEvent& OnRequestPermissionsResultEvent() override { return resultEvent_; }

        std::shared_ptr<bool> alive = std::make_shared<bool>(true);

    private:
        YOxaAndroidPermissionsWrapper& owner_;
        ResultEvent resultEvent_;
    };

    void Log(const std::string& line) const;

    Bridge kitBridge_{*this};
};

}  // namespace publishing

#pragma once
// The SDK's crash-tool service and external configuration; and the framework's crash breadcrumbs
// and back-key hook over the SDK.
#include "kernel/interfaces/IPublisherServices.h"
#include "kernel/services/null/NullService.h"
#include "publishing/yoxa/IYoxaServiceManager.h"

namespace publishing {

class YoxaCrashToolService : public IYoxaCrashTool {
public:
    explicit YoxaCrashToolService(IYoxaServiceManager&) {}
    void AddBreadCrumb(const std::string& crumb) override;
    void ClearAllBreradCrumbs() override;
};

class YoxaExternalConfiguration : public IYoxaExternalConfiguration {
public:
    explicit YoxaExternalConfiguration(IYoxaServiceManager&) {}
};

// Breadcrumbs go to the SDK's crash tool, except on desktop players (decided at construction).
class YOxaCrashTools : public kernel::ICrashTools {
public:
    YOxaCrashTools();
    void AddBreadCrumb(const std::string& crumb) override;
    void ClearAllBreadCrumbs() override;

private:
    bool desktop_;
};

class YOxaCoreServices : public kernel::IYoxaCoreServices {
public:
    // True when the native side consumed the back key; the framework's listeners then never see it.
    bool OnBackPressed() override;
};

}  // namespace publishing

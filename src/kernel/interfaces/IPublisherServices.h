#pragma once
// The publisher's small native services as the framework reaches them: app facts, install
// attribution, the SDK's start and back-key hook, crash breadcrumbs, rate-us and sharing.
#include <string>

#include "platform/ioc/Promise.h"

namespace kernel {

class IAppInfo {
public:
    virtual ~IAppInfo() = default;
    virtual std::string ApplicationId() const = 0;
    virtual std::string BundleIdentifier() const = 0;
    virtual std::string BundleVersion() const = 0;
};

class IAppsFlyer {
public:
    virtual ~IAppsFlyer() = default;
    virtual void ReportPurchase(const std::string& price, const std::string& currency) = 0;
};

class IYoxaCoreInitializer {
public:
    virtual ~IYoxaCoreInitializer() = default;
    // Resolved when the publishing SDK has started.
    virtual ioc::Promise<> Init() = 0;
    virtual bool Done() const = 0;
};

class IYoxaCoreServices {
public:
    virtual ~IYoxaCoreServices() = default;
    // True when the SDK consumed the device's back key.
    virtual bool OnBackPressed() = 0;
};

class ICrashTools {
public:
    virtual ~ICrashTools() = default;
    virtual void AddBreadCrumb(const std::string& crumb) = 0;
    virtual void ClearAllBreadCrumbs() = 0;
};

enum class RateUsDialogResult { Rate = 0, Later = 1, Close = 2 };

class IRateUsService {
public:
    virtual ~IRateUsService() = default;
    virtual bool SmallSatisfactionPointReached() = 0;
    virtual bool LargeSatisfactionPointReached() = 0;
    virtual bool ShouldShowRateUs() = 0;
    virtual void Show(bool userAction) = 0;
    virtual void DialogResultEvent(RateUsDialogResult result, bool never, bool userAction) = 0;
    virtual void SetActive(bool active) = 0;
};

class IShareService {
public:
    virtual ~IShareService() = default;
    virtual void Init() = 0;
    virtual void ShareWithImage(const std::string& shareSubject, const std::string& shareBodyText,
                                const std::string& appStoreUrl,
                                const std::string& shareHeadLine) = 0;
};

}  // namespace kernel

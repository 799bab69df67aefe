#pragma once
// The publisher's small services when no SDK is there: fixed answers and console lines.
#include "kernel/interfaces/IPublisherServices.h"
#include "kernel/services/null/NullService.h"

namespace kernel {

class NullAppInfoService : public IAppInfo {
public:
    std::string ApplicationId() const override { return "NullAppInfoService"; }
    std::string BundleIdentifier() const override { return "NullBundleIdentifier"; }
    std::string BundleVersion() const override { return "0"; }
};

class NullYoxaAppsFlyer : public IAppsFlyer {
public:
    void ReportPurchase(const std::string&, const std::string&) override {}
};

// Resolves its promise inside Init, so a start sequence waiting on it goes on at once.
class NullYoxaCoreInitializer : public NullService, public IYoxaCoreInitializer {
public:
    ioc::Promise<> Init() override {
        promise.Resolve();
        return promise;
    }
    bool Done() const override { return true; }

    ioc::Promise<> promise;
};

class NullYoxaCoreServices : public IYoxaCoreServices {
public:
    bool OnBackPressed() override { return false; }
};

class NullYoxaCrashTools : public ICrashTools {
public:
    void AddBreadCrumb(const std::string& crumb) override;
    void ClearAllBreadCrumbs() override;
};

// Rate-us is never due.
class NullRateUsService : public IRateUsService {
public:
    bool SmallSatisfactionPointReached() override;
    bool LargeSatisfactionPointReached() override;
    bool ShouldShowRateUs() override;
    void Show(bool userAction) override;
    void DialogResultEvent(RateUsDialogResult result, bool never, bool userAction) override;
    void SetActive(bool active) override;
};

class NullShareServiceProvider : public IShareService {
public:
    void Init() override;
    void ShareWithImage(const std::string&, const std::string&, const std::string&,
                        const std::string&) override;
};

}  // namespace kernel

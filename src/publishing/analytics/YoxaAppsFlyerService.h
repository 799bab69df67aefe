#pragma once
// Install attribution: the SDK's service sends to the plug-in layer; the standing stub (where the
// SDK carries no attribution) sends nothing and says so.
#include "publishing/yoxa/IYoxaServiceManager.h"

namespace publishing {

class YoxaAppsFlyerService : public IYoxaAppsFlyer {
public:
    explicit YoxaAppsFlyerService(IYoxaServiceManager&) {}
    bool LogEvent(const std::string& name, const YoxaParams& params) override;
    void* GetImplementation() override { return nullptr; }
};

class AppsFlyerStub : public IYoxaAppsFlyer {
public:
    bool LogEvent(const std::string&, const YoxaParams&) override { return false; }
    void* GetImplementation() override { return this; }
};

}  // namespace publishing

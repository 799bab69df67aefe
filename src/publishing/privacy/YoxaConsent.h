#pragma once
// The SDK's consent service over the plug-in layer's privacy settings: the privacy-settings
// option is offered only to players whose consent is personalised or not (NPA, PA), the choices
// the SDK manages.
#include "publishing/yoxa/IYoxaServiceManager.h"

namespace publishing {

class YoxaConsent : public IYoxaConsent {
public:
    explicit YoxaConsent(IYoxaServiceManager&) {}
    bool ShouldShowPrivacyPolicyOption() override;
    void ShowPrivacySettings() override;
};

}  // namespace publishing

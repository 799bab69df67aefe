#pragma once
// Consent and age on the native side, and the receiver of its consent messages.
#include <functional>
#include <string>

#include "engine/Behaviour.h"
#include "kernel/tasks/Event.h"
#include "publishing/qxp/QxPTypes.h"

namespace publishing {

class QxPPrivacySettings {
public:
    static void CustomConsentSetConsent(ConsentType type);
    static ConsentType CustomConsentGetConsent();
    static void ForgetUser();
    static void ShowPrivacySettings(std::function<void()> onClosed);
    static void SetAge(int age);
    static bool ShouldShowAgeGate();
    static bool IsCcpaJurisdiction();
    static AudienceMode GetAudienceMode();
    static kernel::Event<ConsentFormType>& OnRemoteConsentModeReadyEvent();

    // The action the consent-done message runs (the SDK manager's, once per run).
    static void Register(std::function<void()> onConsentDone);
};

class PrivacySettingsDelegate : public eng::Behaviour {
public:
    void OnRemoteConsentModeReady(const std::string& message);
    void OnConsentProcessDone(const std::string& message);
    void OnPrivacySettingsPopUpClosed(const std::string& message);
};

}  // namespace publishing

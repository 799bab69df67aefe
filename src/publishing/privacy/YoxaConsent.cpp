/*
 * Answers consent questions from QxPPrivacySettings; any consent value other than NPA or PA keeps
 * the privacy option hidden.
 */
#include "publishing/privacy/YoxaConsent.h"

#include "publishing/qxp/QxPPrivacySettings.h"

namespace publishing {

bool YoxaConsent::ShouldShowPrivacyPolicyOption() {
    const ConsentType consent = QxPPrivacySettings::CustomConsentGetConsent();
    return consent == ConsentType::NPA || consent == ConsentType::PA;
}

void YoxaConsent::ShowPrivacySettings() { QxPPrivacySettings::ShowPrivacySettings({}); }

}  // namespace publishing

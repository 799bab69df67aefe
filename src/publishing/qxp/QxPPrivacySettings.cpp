/*
 * Passes consent and age calls to the native privacy service as text or plain values, and turns
 * its messages back into handlers and an event. Two handlers wait in the shared state: the
 * consent-done action and the closing of the settings pop-up. The first stays registered, the
 * second is used up by one message.
 */
#include "publishing/qxp/QxPPrivacySettings.h"

#include <nlohmann/json.hpp>

#include "engine/Console.h"
#include "publishing/qxp/QxPMessage.h"
#include "publishing/qxp/QxPNativeService.h"
#include "publishing/qxp/RunState.h"

namespace publishing {

namespace {
struct PrivacyState {
    QxPNativeService native{
        "getPrivacySettings", &QxPIncludedServicesScriptableObject::privacySettings,
        "QxPPrivacySettings::AndroidImpl: failed to get privacy settings native instance."};
    std::function<void()> onConsentDone;
    std::function<void()> onPopUpClosed;
    kernel::Event<ConsentFormType> remoteConsentModeReady;
};
PrivacyState& S() { return RunState<PrivacyState>(); }
}  // namespace

void QxPPrivacySettings::CustomConsentSetConsent(ConsentType type) {
    S().native.Call("setConsent", std::string(ConsentTypeText(type)));
}
// Text that matches no known consent, such as the default answer without a native service, reads
// as UNKNOWN.
ConsentType QxPPrivacySettings::CustomConsentGetConsent() {
    return ConsentTypeFromText(S().native.Call<std::string>("getConsentStr"));
}
void QxPPrivacySettings::ForgetUser() { S().native.Call("forgetUser"); }
void QxPPrivacySettings::ShowPrivacySettings(std::function<void()> onClosed) {
    // Stored before the native call, so a close message finds it; a second call replaces a handler
    // still waiting.
    S().onPopUpClosed = std::move(onClosed);
    S().native.Call("showPrivacySettings");
}
void QxPPrivacySettings::SetAge(int age) { S().native.Call("setAge", static_cast<int32_t>(age)); }
bool QxPPrivacySettings::ShouldShowAgeGate() { return S().native.Call<bool>("shouldShowAgeGate"); }
bool QxPPrivacySettings::IsCcpaJurisdiction() {
    return S().native.Call<bool>("isCcpaJurisdiction");
}
AudienceMode QxPPrivacySettings::GetAudienceMode() {
    return AudienceModeFromText(S().native.Call<std::string>("getAudienceModeStr"));
}
kernel::Event<ConsentFormType>& QxPPrivacySettings::OnRemoteConsentModeReadyEvent() {
    return S().remoteConsentModeReady;
}
void QxPPrivacySettings::Register(std::function<void()> onConsentDone) {
    S().onConsentDone = std::move(onConsentDone);
}

void PrivacySettingsDelegate::OnRemoteConsentModeReady(const std::string& message) {
    const auto object = ParseMessageObject(message);
    if (!object) {
        eng::Console::LogError(
            "QxPPrivacySettings::OnRemoteConsentModeReady failed to serialize message.");
        return;
    }
    // A missing or non-text field still raises the event, with NONE; only an unreadable message is
    // dropped.
    const ConsentFormType type =
        ConsentFormTypeFromText(TextField(*object, "consentFormType").value_or(""));
    // Event has no subscriber count; raising an empty one is harmless, the log tells it apart.
    S().remoteConsentModeReady.Raise(type);
}

void PrivacySettingsDelegate::OnConsentProcessDone(const std::string&) {
    // Run in place and kept, so a repeated message runs it again.
    if (S().onConsentDone) S().onConsentDone();
}

void PrivacySettingsDelegate::OnPrivacySettingsPopUpClosed(const std::string&) {
    // Taken out of the state before it runs, so a handler that opens the settings again can store
    // a new one without losing it. The explicit null is needed because a moved-from std::function
    // has no specified content.
    auto closed = std::move(S().onPopUpClosed);
    S().onPopUpClosed = nullptr;
    if (closed) closed();
}

}  // namespace publishing

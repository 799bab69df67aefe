/*
 * Chooses between the privacy-settings button and the two plain buttons, and handles taps on it.
 * OnStarted makes a first choice and subscribes to the hub's ready event; OnYoxaReady makes the
 * second and ends the subscription. Both go through ChangeBtnState, which keeps the two sets of
 * buttons opposite.
 */
#include "publishing/privacy/PrivacySettingsButton.h"

#include "engine/Console.h"
#include "kit/plugins/QuibPrivacyPolicyButton.h"
#include "kit/resources/QuibLoad.h"
#include "kit/ui/QuibUINormalButton.h"
#include "publishing/yoxa/YOXAMgr.h"
#include "publishing/yoxa/YoxaEventSystem.h"

namespace publishing {

namespace {
// The SDK's consent service, once the SDK is set up.
std::shared_ptr<IYoxaConsent> Consent() {
    YOXAMgr& manager = YOXAMgr::Instance();
    return manager.IsYoxaValid() ? manager.GetConsentService() : nullptr;
}
}  // namespace

void PrivacySettingsButton::OnStarted() {
    eng::Console::Log("PrivacySettingsButton:: Start");
    const auto consent = Consent();
    // With no consent service yet, the button is shown for now; only a service that says no hides
    // it. OnYoxaReady is stricter and hides it when the service is missing too.
    if (consent && !consent->ShouldShowPrivacyPolicyOption()) {
        eng::Console::Log("PrivacySettingsButton:: Start : Removing button");
        ChangeBtnState(false);
    } else {
        ChangeBtnState(true);
    }
    // The subscription is made even when the button has just been hidden, as the ready event may
    // bring it back.
    if (YoxaEventSystem* hub = YoxaEventSystem::Instance()) {
        hub_ = hub;
        subscription_ = hub->onYoxaReady.Subscribe([this] { OnYoxaReady(); });
    }
    if (auto* button = kit::QuibLoad::GetOrAddComponent<kit::QuibUINormalButton>(Owner()))
        button->handleClick = false;
}

void PrivacySettingsButton::ChangeBtnState(bool open) {
    interactable_ = open;
    Owner()->SetActive(open);
    if (m_OriginPrivacyPolicy) m_OriginPrivacyPolicy->SetActive(!open);
    if (m_OriginTermsofUes) m_OriginTermsofUes->SetActive(!open);
}

// The interactable_ test is made here only; a direct call to OnClick skips it.
void PrivacySettingsButton::OnPointerClick(const eng::PointerEvent&) {
    if (interactable_) OnClick();
}

void PrivacySettingsButton::OnClick() {
    eng::Console::Log("PrivacySettingsButton:: OnClick");
    if (const auto consent = Consent()) {
        consent->ShowPrivacySettings();
    } else if (!kit::QuibPrivacyPolicyButton::OpenPrivacyPolicy()) {
        eng::Console::LogWarning(
            "PrivacySettingsButton:: OnClick: no consent service and no plug-in manager");
    }
}

void PrivacySettingsButton::OnYoxaReady() {
    eng::Console::Log("PrivacySettingsButton:: OnYoxaReady");
    // Unsubscribing first means a repeated ready event does not change the choice again.
    StopListening();
    const auto consent = Consent();
    if (consent && consent->ShouldShowPrivacyPolicyOption()) {
        ChangeBtnState(true);
        eng::Console::Log("PrivacySettingsButton:: OnYoxaReady: Adding button");
    } else {
        ChangeBtnState(false);
        eng::Console::Log("PrivacySettingsButton:: OnYoxaReady: Removing button");
    }
}

void PrivacySettingsButton::StopListening() {
    // A subscription of 0 means none. Clearing both fields makes a second call harmless, as
    // happens when OnDestroyed follows OnYoxaReady.
    if (subscription_ && hub_) hub_->onYoxaReady.Unsubscribe(subscription_);
    subscription_ = 0;
    hub_.Reset();
}

void PrivacySettingsButton::OnDestroyed() {
    StopListening();
    eng::Behaviour::OnDestroyed();
}

}  // namespace publishing

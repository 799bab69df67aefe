/*
 * Connects the panel's controls to the injected services and keeps a text copy of the engine log
 * for viewing and mailing. Tick polls the clock, the player and the log text, while RefreshUI
 * updates the parts that change only on request. OnTestLogging opens the log view and subscribes
 * UpdateLogView, which fills two buffers: Tick shows one and ReportLog mails the other. The test
 * buttons create a suite, inject it and hand it to LoadModal, which builds its list view.
 */
#include "devtools/panel/DebugPanel.h"

#include <chrono>

#include "devtools/suites/EnergyTestSuite.h"
#include "devtools/suites/EventsTestSuite.h"
#include "devtools/suites/PublishingTestSuite.h"
#include "devtools/suites/RequestsTestSuite.h"
#include "devtools/suites/SocialTestSuite.h"
#include "devtools/suites/StoreTestSuite.h"
#include "devtools/suites/TeamsTestSuite.h"
#include "devtools/suites/TestSuiteView.h"
#include "engine/App.h"
#include "engine/Console.h"
#include "engine/Instantiate.h"
#include "engine/ObjectTemplate.h"
#include "engine/Resources.h"
#include "foundation/text/UrlEscape.h"

namespace devtools {

namespace {

constexpr const char* kAdminEmailParameter = "ZARNAdminEmail";

// In UTF-8, the bytes of a character after its first have 10 as their top bits.
bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// The oldest text stays; a cut inside a character backs off to its start, so the buffer stays
// readable UTF-8.
void CutBuffer(std::string& buffer) {
    if (buffer.size() <= DebugPanel::kLogLimit) return;
    // The gap between limit and keep means that a full buffer is not cut again at each short line.
    // The size is above the limit here, so buffer[keep] exists.
    size_t keep = DebugPanel::kLogKeep;
    while (keep > 0 && IsContinuation(buffer[keep])) --keep;
    buffer.resize(keep);
}

}  // namespace

void DebugPanel::OnRegister() {
    MainView::OnRegister();
    RefreshUI();
    if (playerIdToSwitch) {
        // The listener holds a reference it can test rather than a bare this, so an edit that ends
        // after the panel is gone does nothing.
        eng::Ref<DebugPanel> self(this);
        playerIdToSwitch->onEndEdit.AddListener([self](std::string id) {
            if (self) self->OnSubmitNewPlayerId(id);
        });
    }
    if (!log && detailsView) log = detailsView->GetComponentInChildren<eng::Text>(true);
}

void DebugPanel::RemoveListeners() {
    // The logger exists only once the log view has been opened. Unsubscribing here keeps it from
    // calling a panel that is being taken down.
    if (_debugPanelLogger) _debugPanelLogger->OnLogEvent.RemoveListeners(this);
}

void DebugPanel::RefreshUI() {
    if (serverAddress && configurationService)
        serverAddress->text = "Server:" + configurationService->GetServerUrl();
    // Set without notifying: if the toggle's change event is bound to ToggleFakeNoConnection, a
    // notifying set would flip the state again.
    if (fakeNoNetworkToggle && networkCheck)
        fakeNoNetworkToggle->SetIsOnWithoutNotify(networkCheck->IsFakingNoConnection());
}

void DebugPanel::Tick() {
    // Read anew at each tick, so a time skip or a player switch appears without a call to
    // RefreshUI.
    if (localTime && serverTime)
        localTime->text = online::ServerTime::ToPrefsText(serverTime->GetLocalTime());
    if (playerId && playerInfoService) playerId->text = playerInfoService->PlayerId();
    if (log && LogViewShown()) log->text = _logData;
}

void DebugPanel::ToggleFakeNoConnection() {
    // The new state is the opposite of the service's, not of the control's, and RefreshUI then
    // brings the control into line.
    networkCheck->SetFakeNoConnection(!networkCheck->IsFakingNoConnection());
    RefreshUI();
}

void DebugPanel::OnSkipTime(const std::string& name) {
    online::ServerTime::Duration step{};
    if (name == "Day") {
        step = std::chrono::hours(24);
    } else if (name == "Hour") {
        step = std::chrono::hours(1);
    } else if (name == "Minute") {
        step = std::chrono::minutes(1);
    } else {
        eng::Console::LogWarning("DebugPanel: no time skip named \"" + name + "\"");
        return;
    }
    // Skips add up: Day twice and Hour once put the clock 49 hours ahead.
    serverTime->SetSkipTimeForDebug(serverTime->SkipTimeForDebug() + step);
}

void DebugPanel::OnSubmitNewPlayerId(const std::string& id) {
    // Leaving the field empty must not wipe the player's server id.
    if (id.empty()) {
        eng::Console::LogWarning("DebugPanel: no player id entered; the player stays");
        return;
    }
    socialSync->SwitchUser(id);
}

bool DebugPanel::LogViewShown() const { return detailsView && detailsView->ActiveSelf(); }

void DebugPanel::OnTestLogging() {
    if (!detailsView) return;
    // Capture runs only while the view is open: lines logged while it is closed reach neither the
    // view nor the mail. Closing keeps the text gathered so far, and reopening adds to it.
    if (LogViewShown()) {
        detailsView->SetActive(false);
        if (_debugPanelLogger) _debugPanelLogger->OnLogEvent.RemoveListeners(this);
        return;
    }
    if (!_debugPanelLogger) _debugPanelLogger = std::make_unique<DebugPanelLogger>();
    detailsView->SetActive(true);
    _debugPanelLogger->OnLogEvent.AddListener(this, &DebugPanel::UpdateLogView);
}

void DebugPanel::UpdateLogView(eng::LogKind, std::string_view message) {
    // Cutting before appending leaves the new line whole, so a buffer may stand above the limit
    // until the next message. At 15001 bytes it is first cut to 14000 or slightly less, then the
    // line is added.
    CutBuffer(_logData);
    CutBuffer(_debugData);
    _debugData.append(message).append("\n");
    _logData.append(message).append("\n");
}

void DebugPanel::ClearLog() {
    _logData.clear();
    _debugData.clear();
}

std::string DebugPanel::MyEscapeURL(std::string_view text) {
    // Form escaping writes a space as "+" (a typed "+" is already "%2B"); mail programs want "%20".
    std::string escaped = foundation::EscapeQueryValue(text);
    // The search resumes after the three characters just written. "a b+c" is first escaped to
    // "a+b%2Bc" and ends as "a%20b%2Bc".
    for (size_t at = escaped.find('+'); at != std::string::npos; at = escaped.find('+', at + 3))
        escaped.replace(at, 1, "%20");
    return escaped;
}

void DebugPanel::ReportLog() {
    const std::string address =
        generalParameterConfigModel->GetString(kAdminEmailParameter, defaultAdminEmail);
    if (address.empty()) {
        eng::Console::LogWarning(
            "DebugPanel: no address to mail the log to; set the general parameter "
            "\"ZARNAdminEmail\"");
        return;
    }
    // Subject and body are escaped separately, before they are joined: a raw "&" or "#" from the
    // log would otherwise end the body early.
    const std::string subject = MyEscapeURL(eng::App::ProductName() + " - Device log");
    const std::string body = MyEscapeURL(
        "Please Enter your message here \n\n\n\n________\n\n Please Do Not Modify This\n\nModel: " +
        eng::App::DeviceModel() + "\n\nOS: " + eng::App::OperatingSystem() +
        "\n\nDevice log: \n\n------------------" + _debugData + "\n\n------------------");
    eng::Console::Log("DebugPanel: Email sent to " + address + " body: " + _debugData);
    eng::App::OpenURL("mailto:" + address + "?subject=" + subject + "&body=" + body);
}

void DebugPanel::TransparencyToggle() {
    transparency = !transparency;
    // While see-through, the buttons and the scroll area stop taking input, so presses can reach
    // what lies behind the log. The second call turns everything back on, with the background
    // fully opaque.
    if (SendEmailBttn) SendEmailBttn->interactable = !transparency;
    if (ClearLogBttn) ClearLogBttn->interactable = !transparency;
    if (scrollRect) {
        if (auto* image = scrollRect->Owner()->GetComponent<eng::Image>())
            image->raycastTarget = !transparency;
    }
    if (debugViewBackground) debugViewBackground->color.a = transparency ? 0.0f : 1.0f;
}

void DebugPanel::ToggleAdditionalDebugPanel() {
    if (AdditionalDebugPanel) AdditionalDebugPanel->SetActive(!AdditionalDebugPanel->ActiveSelf());
}

void DebugPanel::ResetAchievements() { socialService->ResetAllAchievements(); }

void DebugPanel::RestartApp() { restartAppSignal->Dispatch(); }

// Each press makes a fresh suite, and the helper injects its dependencies before LoadModal passes
// it to the view.
void DebugPanel::OnTestRequests() { LoadModalWithTestSuite<RequestsTestSuite>(); }
void DebugPanel::OnTestEvents() { LoadModalWithTestSuite<EventsTestSuite>(); }
void DebugPanel::OnTestEnergy() { LoadModalWithTestSuite<EnergyTestSuite>(); }
void DebugPanel::OnTestTeams() { LoadModalWithTestSuite<TeamsTestSuite>(); }
void DebugPanel::OnTestPublishing() { LoadModalWithTestSuite<PublishingTestSuite>(); }
void DebugPanel::OnTestSocial() { LoadModalWithTestSuite<SocialTestSuite>(); }
void DebugPanel::OnTestStore() { LoadModalWithTestSuite<StoreTestSuite>(); }

eng::SceneObject* DebugPanel::LoadModal(std::shared_ptr<TestSuite> suite,
                                        const std::string& templatePath) {
    const auto listTemplate = eng::Resources::Load<eng::ObjectTemplate>(templatePath);
    if (!listTemplate) {
        eng::Console::LogWarning("DebugPanel: no test-suite template \"" + templatePath + "\"");
        return nullptr;
    }
    eng::SceneObject* made = eng::Instantiate(*listTemplate);
    if (!made) return nullptr;
    auto* view = made->GetComponent<TestSuiteView>();
    if (!view) {
        eng::Console::LogWarning("DebugPanel: the template \"" + templatePath +
                                 "\" has no test-suite view");
        // The object already stands in the world, so it must be removed here or a useless copy
        // would stay behind.
        eng::SceneObject::Destroy(made);
        return nullptr;
    }
    // The suite goes in before LoadTestCaseViews, which builds the rows from it.
    view->SetData(std::move(suite));
    eng::Transform& transform = made->GetTransform();
    // Made a sibling of the panel rather than a child, so hiding the panel does not hide the list.
    // Scale and position are then reset relative to that parent.
    transform.SetParent(Owner()->GetTransform().Parent(), false);
    transform.SetLocalScale({1, 1, 1});
    transform.SetLocalPosition({});
    view->LoadTestCaseViews();
    return made;
}

}  // namespace devtools

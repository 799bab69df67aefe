/*
 * Runs permission requests and alerts as routines that wait on flags set by handlers, next to a
 * few direct device calls. RequestPermission may first yield a ShowAlert with the rationale, then
 * asks the bridge and waits for its answer. ShowAlert listens for button clicks: clickEvent starts
 * waitForTimeClickEvent, which sets clickOne and clears processing, and the alert's loop then ends
 * and reports through endAction. OnRegister has to run before a request, since with an empty
 * permission map RequestPermission reports false without asking.
 */
#include "kit/plugins/QuibPluginManager.h"

#include "engine/App.h"
#include "engine/Console.h"
#include "engine/Prefs.h"
#include "engine/Random.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "kit/core/QuibRoot.h"
#include "kit/localisation/GameLocalization.h"
#include "kit/localisation/QuibLanguageSetting.h"
#include "kit/plugins/IAndroidPermissionsBridge.h"
#include "kit/screens/PermissionPopupControl.h"
#include "kit/ui/QuibUINormalButton.h"
#include "platform/native/AndroidSystem.h"
#include "platform/native/NativeBridge.h"
#include "platform/native/StandInNativeSide.h"
#include "presentation/modals/AppModalHandle.h"
#include "presentation/widgets/GameUIAlertViewContentAdjuster.h"

namespace kit {

namespace {
bool OnAndroid() { return eng::App::Platform() == "Android"; }
void Log(const std::string& line) { eng::Console::Log(line); }
}  // namespace

// One permission request's answer, shared with the answer handler, which may outlive the routine.
struct QuibPluginManager::Request {
    std::string permission;
    bool pending = true;
    bool granted = false;
};

void QuibPluginManager::OnRegister() {
    GameView::OnRegister();
    listFrontCamScaleXReverseDevices = {"Amazon KF", "KFJW"};
    listFrontCamScaleYReverseDevices = {"Amazon KF", "KFJW"};
    listBackCamScaleXReverseDevices = {"Amazon KF", "Nexus 5X"};
    listBackCamScaleYReverseDevices = {"Amazon KF", "Nexus 5X"};
    // The first scene may have loaded it already; then this returns at once.
    QuibLanguageSetting::LoadLanguage();
    // Each value is a bit in the saved mask of refusals. Both storage permissions share bit 2, so
    // refusing one marks the other as refused too; camera and storage together give 3.
    mPermissionFlagsMapping = {{PERMISSION_CAMERA, 1},
                               {PERMISSION_READ_EXTERNAL_STORAGE, 2},
                               {PERMISSION_WRITE_EXTERNAL_STORAGE, 2}};
}

QuibUIButtonClickSignal* QuibPluginManager::uiButtonClickSignal() {
    return QuibRoot::GetInstance<QuibUIButtonClickSignal>();
}

std::string QuibPluginManager::Text(const std::string& key) { return GameLocalization::Get(key); }

void QuibPluginManager::ShowURL(const std::string& url) {
    // Elsewhere the platform opens the address itself (the desktop's browser).
    if (!OnAndroid()) {
        eng::App::OpenURL(url);
        return;
    }
    native::Class(native::kActivityClass)
        .CallStatic<native::Object>("getActivityInstance")
        .Call("showWebView", url);
}

// Entries match as case-sensitive parts of DeviceModel, so "KFJW" also covers a longer model text
// that contains it.
bool QuibPluginManager::Listed(const std::vector<std::string>& models) {
    for (const std::string& model : models)
        if (DeviceModel.find(model) != std::string::npos) return true;
    return false;
}

float QuibPluginManager::FrontCamScaleXReverse() const {
    const bool listed = Listed(listFrontCamScaleXReverseDevices);
    // The list marks exceptions to the platform's default. On Android an unlisted model gives -1
    // and a listed one 1; elsewhere an unlisted model gives 1 and a listed one -1.
    return OnAndroid() == listed ? 1.0f : -1.0f;
}
float QuibPluginManager::FrontCamScaleYReverse() const {
    // The platform plays no part here: a listed model gives -1, another one 1.
    return Listed(listFrontCamScaleYReverseDevices) ? -1.0f : 1.0f;
}
float QuibPluginManager::BackCamScaleXReverse() const {
    return Listed(listBackCamScaleXReverseDevices) ? -1.0f : 1.0f;
}
float QuibPluginManager::BackCamScaleYReverse() const {
    const bool listed = Listed(listBackCamScaleYReverseDevices);
    // Same rule as FrontCamScaleXReverse, read from the back camera's Y list.
    return OnAndroid() == listed ? 1.0f : -1.0f;
}

eng::Routine QuibPluginManager::RequestPermission(std::string permission, std::string rationale,
                                                  std::function<void(bool)> endAction) {
    Log("RequestPermission: [" + permission + "] " + rationale);
    bool granted = false;
    const auto bit = mPermissionFlagsMapping.find(permission);
    // A permission outside the map is not requested; endAction still runs, with false.
    if (bit != mPermissionFlagsMapping.end()) {
        IAndroidPermissionsBridge* bridge = IAndroidPermissionsBridge::Instance();
        bool shouldShowRationale = false;
        bool shouldRequested = true;
        // The order matters: a permission held now wins over an old saved refusal, and the saved
        // mask counts only when the bridge asks for no rationale. Without a bridge, the mask alone
        // decides whether an alert comes first.
        if (bridge && bridge->CheckSelfPermission(permission)) {
            granted = true;
            shouldRequested = false;
        } else if (bridge && bridge->ShouldShowRequestPermissionRationale(permission)) {
            Log("RequestPermission: ShouldShowRequestPermissionRationale -> true");
            shouldShowRationale = true;
        } else if ((eng::Prefs::GetInt(PermissionRequestFlag) & bit->second) != 0) {
            // Example: a saved mask of 2 and a storage permission give 2 & 2, so the player is
            // pointed to the settings; for the camera 2 & 1 is 0 and the request goes out
            // directly.
            shouldShowRationale = true;
            shouldRequested = false;
            Log("RequestPermission: already request");
        }
        if (shouldShowRationale) {
            Log("RequestPermission: show request rationale");
            auto clickOK = std::make_shared<bool>(false);
            // The alert has two forms. Before a normal request it has a single OK button; after a
            // saved refusal it offers the settings page or cancel.
            eng::Routine alert = ShowAlert(
                Text("txt_prompt_title_info"), rationale,
                Text(shouldRequested ? "txt_prompt_button_ok" : "txt_permission_open_settings"),
                shouldRequested ? std::string() : Text("txt_prompt_button_cancel"),
                [clickOK](bool first) { *clickOK = first; });
            co_yield std::move(alert);
            // The click matters only in the settings form. Cancel leaves shouldRequested false, so
            // the routine ends as not granted; after the OK form the request follows however the
            // alert was closed.
            if (!shouldRequested && *clickOK) {
                Log("RequestPermission: OpenAppSettings start");
                OpenAppSettings();
                co_yield eng::EndOfFrame{};
                co_yield eng::EndOfFrame{};
                // Opening the settings page gives no result by itself, so the permission is
                // requested again to learn the outcome.
                shouldRequested = true;
                Log("RequestPermission: OpenAppSettings end");
            }
        }
        if (shouldRequested) {
            Log("RequestPermission: request start");
            auto request = std::make_shared<Request>();
            request->permission = permission;
            if (bridge) {
                // Listening starts before the request is sent, so an answer given during that call
                // is not missed. The request's address is the key by which this listener alone is
                // removed later.
                bridge->OnRequestPermissionsResultEvent().AddListener(
                    [request](const std::vector<std::string>& names,
                              const std::vector<bool>& flags) {
                        for (size_t i = 0; i < names.size(); ++i) {
                            // A name without a matching flag counts as refused: with two names and
                            // one flag, the second reads false.
                            const bool flag = i < flags.size() && flags[i];
                            Log("RequestPermission: [" + names[i] + "]<->[" + request->permission +
                                "]: " + (flag ? "True" : "False"));
                            if (names[i] == request->permission) {
                                request->granted = flag;
                                break;
                            }
                        }
                        // An answer that does not name this permission also ends the wait, leaving
                        // granted false.
                        request->pending = false;
                    },
                    request.get());
                bridge->RequestPermissions({permission});
            }
            if (OnAndroid()) {
                // Without an answer (no native bridge, or one that never answers) the request
                // ends as not granted, so that its caller is never left waiting.
                const double giveUpAt = eng::Time::UnscaledSeconds() + kAnswerTimeoutSeconds;
                // Unscaled time keeps the limit working while game time is slowed or stopped: a
                // request sent at second 100 is given up at 110.
                while (request->pending && eng::Time::UnscaledSeconds() < giveUpAt)
                    co_yield eng::EndOfFrame{};
                if (request->pending) {
                    eng::Console::LogWarning("RequestPermission: no answer for [" + permission +
                                             "]; taken as not granted");
                }
            } else {
                co_yield eng::Seconds{1};
                // Away from Android the answer is drawn at random: below 0.5 counts as granted, so
                // about half the requests succeed. It replaces whatever a bridge may have
                // answered.
                request->granted = eng::Random::Range(0.0f, 1.0f) < 0.5f;
            }
            if (bridge) bridge->OnRequestPermissionsResultEvent().RemoveListeners(request.get());
            granted = request->granted;
            Log(std::string("RequestPermission: request end -> granted: ") +
                (granted ? "True" : "False"));
            if (!granted) {
                // OR keeps the bits of other permissions: a mask of 1 with storage refused becomes
                // 3. A request that ran out of time is recorded like a refusal.
                eng::Prefs::SetInt(PermissionRequestFlag,
                                   eng::Prefs::GetInt(PermissionRequestFlag) | bit->second);
                eng::Prefs::Save();
            }
        }
    }
    if (endAction) endAction(granted);
}

eng::Routine QuibPluginManager::ShowAlert(std::string title, std::string message, std::string one,
                                          std::string two, std::function<void(bool)> endAction) {
    // The shared flags are reset before the listener is added, so an earlier alert's answer cannot
    // end this one.
    clickOne = false;
    processing = true;
    clickPending_ = false;
    QuibUIButtonClickSignal* clicks = uiButtonClickSignal();
    if (clicks) clicks->AddListener(this, &QuibPluginManager::clickEvent);
    std::shared_ptr<presentation::AppModalHandle<>> handle;
    // Shared with the close handler, so the flag stays valid even if the handler outlives this
    // routine's frame.
    auto closed = std::make_shared<bool>(false);
    int closedId = 0;
    eng::Ref<presentation::AppModalView> panel;
    bool opened = false;
    if (modalityManager) {
        handle = std::make_shared<presentation::AppModalHandle<>>(
            ALERT_TEMPLATE, kernel::IModalMaskType::NonMasked);
        closedId =
            handle->AddCloseCompleteHandler([closed](kernel::IModalHandle&) { *closed = true; });
        modalityManager->Add(handle, true, false);
        panel = eng::Ref<presentation::AppModalView>(handle->AppModalView());
        // Remembers whether a view was there at all. Only then does an empty panel in the loop
        // mean that the alert was destroyed.
        opened = static_cast<bool>(panel);
        eng::SceneObject* parent = handle->Parent().Get();
        if (auto* layout =
                parent
                    ? parent->GetComponentInChildren<presentation::GameUIAlertViewContentAdjuster>(
                          true)
                    : nullptr)
            layout->UpdateContent(title, message, one, two);
    } else {
        eng::Console::LogError("QuibPluginManager->ShowAlert: there is no modality manager");
        // Skips the wait, so endAction gets false at once.
        processing = false;
    }
    while (processing) {
        // An alert closed or destroyed without a click on its buttons (the remove-popup signal,
        // a scene switch) answers as its second button, so that no caller waits for ever.
        const bool gone = *closed || (opened && !panel);
        // A click answers only after a delay, and the alert may close meanwhile. With a click
        // pending the loop waits on, so the first button is not reported as the second.
        if (gone && !clickPending_) {
            eng::Console::Log("QuibPluginManager->ShowAlert: the alert closed without a click");
            clickOne = false;
            processing = false;
            break;
        }
        co_yield eng::NextFrame{};
    }
    if (handle) handle->RemoveCloseCompleteHandler(closedId);
    if (clicks) clicks->RemoveListener(this, &QuibPluginManager::clickEvent);
    if (endAction) endAction(clickOne);
}

void QuibPluginManager::clickEvent(QuibUINormalButton* const& button) {
    // Buttons identified by an id are ignored, since the alert recognises its buttons by key.
    if (!button || button->UseButtonID()) return;
    const std::string& key = button->ButtonKey();
    if (key == PermissionPopupControl::kButtonOne || key == PermissionPopupControl::kButtonTwo)
        clickPending_ = true;
    // The routine takes its own copy of the key, as the button may be gone when the delay ends.
    StartRoutine(waitForTimeClickEvent(button->ButtonKey()));
}

eng::Routine QuibPluginManager::waitForTimeClickEvent(std::string buttonName) {
    co_yield eng::Seconds{0.3f};
    // Only the alert's own buttons end it; any other keyed click leaves it waiting.
    if (buttonName != PermissionPopupControl::kButtonOne &&
        buttonName != PermissionPopupControl::kButtonTwo)
        co_return;
    // The answer is stored before processing is cleared, because ShowAlert reads clickOne once its
    // loop stops.
    clickOne = buttonName == PermissionPopupControl::kButtonOne;
    processing = false;
}

void QuibPluginManager::OpenAppSettings() {
    // Only Android has a settings page of the application; elsewhere there is nothing to open.
    if (OnAndroid()) native::AndroidSystem::OpenAppSettings();
}

void QuibPluginManager::OnAppPaused(bool paused) {
    // Dispatches on pausing only; resuming sends nothing.
    if (paused && requestGeneralLocalNotificationSignal)
        requestGeneralLocalNotificationSignal->Dispatch();
}

void QuibPluginManager::OnAppQuit() {
    if (requestGeneralLocalNotificationSignal) requestGeneralLocalNotificationSignal->Dispatch();
}

std::string QuibPlatform::LocalPathProtocalHeader() {
    return eng::App::Platform() == "Android" ? "" : "file://";
}

std::string QuibPlatform::StreamingAssetRootPath() {
    return LocalPathProtocalHeader() + eng::App::StreamingAssetsPath().string() + "/";
}

}  // namespace kit

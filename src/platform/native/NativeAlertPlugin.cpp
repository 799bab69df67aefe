/*
 * Shows alerts and toasts and saves pictures, choosing on each call between the Android plug-in
 * and a local substitute. Both ShowAlert forms pass an Alert to Show, which either calls the
 * plug-in or keeps the alert in open_. Answers leave through the two static signals, raised by the
 * proxy's methods on Android and by ClickButton or Cancel elsewhere.
 */
#include "platform/native/NativeAlertPlugin.h"

#include "engine/App.h"
#include "engine/Console.h"
#include "platform/native/NativeBridge.h"
#include "platform/native/NativeRuntime.h"
#include "platform/native/PhotoAlbum.h"

namespace native {

bool NativeAlertPlugin::OnDevice() { return eng::App::Platform() == "Android"; }

void NativeAlertPlugin::ShowAlert(const std::string& title, const std::string& message,
                                  const std::string& button) {
    Show({title, message, {button}});
}

void NativeAlertPlugin::ShowAlert(const std::string& title, const std::string& message,
                                  const std::string& button, const std::string& otherButton) {
    Show({title, message, {button, otherButton}});
}

void NativeAlertPlugin::Show(Alert alert) {
    if (!OnDevice()) {
        // A new alert replaces one still open, and no event is raised for the old one.
        open_ = std::move(alert);
        return;
    }
    // Comes before the plug-in call, so that the listener is already offered when the alert can be
    // answered.
    OfferListener();
    const Class plugin(kAlertPluginClass);
    // Both ShowAlert forms fill in one or two buttons, so the other branch can read buttons[1].
    if (alert.buttons.size() == 1) {
        plugin.CallStatic("showAlert", alert.title, alert.message, alert.buttons[0]);
    } else {
        plugin.CallStatic("showAlertWithTwoButtons", alert.title, alert.message, alert.buttons[0],
                          alert.buttons[1]);
    }
}

void NativeAlertPlugin::OfferListener() {
    ObjectPtr listener = MakeProxy(kAlertListenerInterface);
    listener->Define("onAlertButtonClicked", [](const Args& args) -> Value {
        // An answer without arguments, or with one that is not text, is sent as an empty label.
        alertButtonClicked.Dispatch(args.empty() ? std::string() : ValueAs<std::string>(args[0]));
        return {};
    });
    listener->Define("onAlertCancelled", [](const Args&) -> Value {
        alertCancelled.Dispatch();
        return {};
    });
    Runtime::Current().OfferProxy(listener);
}

void NativeAlertPlugin::ShowToast(const std::string& message, ToastDuration duration) {
    if (OnDevice()) {
        Class(kAlertPluginClass).CallStatic("showToast", message, static_cast<int32_t>(duration));
        return;
    }
    eng::Console::Log("Toast: " + message);
}

void NativeAlertPlugin::StartTextToSpeech() {
    if (OnDevice()) Class(kAlertPluginClass).CallStatic("startTTS");
}

void NativeAlertPlugin::SetAlertDialogTheme(int32_t theme) {
    if (OnDevice()) Class(kAlertPluginClass).CallStatic("setAlertDialogTheme", theme);
}

bool NativeAlertPlugin::SaveToGallery(const std::filesystem::path& picture,
                                      const std::string& title) {
    if (OnDevice()) {
        return Class(kAlertPluginClass).CallStatic<bool>("saveToGallery", picture.string(), title);
    }
    std::string error;
    if (PhotoAlbum::Save(picture, title, &error)) return true;
    eng::Console::LogError("NativeAlertPlugin->SaveToGallery: " + error);
    return false;
}

void NativeAlertPlugin::ClickButton(const std::string& label) {
    if (!open_) return;
    open_.reset();
    alertButtonClicked.Dispatch(label);
}

void NativeAlertPlugin::Cancel() {
    if (!open_) return;
    // Cleared before the dispatch: listeners run synchronously, and one may show a new alert that
    // a later reset would wipe.
    open_.reset();
    alertCancelled.Dispatch();
}

}  // namespace native

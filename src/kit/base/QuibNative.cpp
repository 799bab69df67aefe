/*
 * Turns the alert plug-in's callbacks into a routine that can be waited on. ShowAlertView
 * subscribes, shows the alert and looks once a frame at a small record that the callbacks fill.
 * Once that is marked as answered, it unsubscribes and runs the matching action. Toasts and log
 * lines are simply passed on.
 */
#include "kit/base/QuibNative.h"

#include <memory>

#include "engine/Console.h"
#include "platform/native/NativeAlertPlugin.h"

namespace kit {

namespace {

// Shared by the routine and both callbacks through a shared_ptr, so it lives as long as any of
// them holds it.
struct Answer {
    bool answered = false;
    bool other = false;
};

// Holds the routine's two subscriptions and drops them however the routine ends.
class AlertListening {
public:
    AlertListening(std::shared_ptr<Answer> answer, std::string otherButton) {
        using Plugin = native::NativeAlertPlugin;
        Plugin::alertButtonClicked.AddListener(
            [answer, otherButton](const std::string& label) {
                answer->answered = true;
                answer->other = !otherButton.empty() && label == otherButton;
            },
            this);
        Plugin::alertCancelled.AddListener(
            [answer, hasOther = !otherButton.empty()] {
                answer->answered = true;
                answer->other = hasOther;
            },
            this);
    }
    ~AlertListening() {
        native::NativeAlertPlugin::alertButtonClicked.RemoveListeners(this);
        native::NativeAlertPlugin::alertCancelled.RemoveListeners(this);
    }
    // The subscriptions are keyed by this object's address, so a copy would have none of its own
    // to remove.
    AlertListening(const AlertListening&) = delete;
    AlertListening& operator=(const AlertListening&) = delete;
};

}  // namespace

// Texts and actions are taken by value because the routine goes on after the call returns, when
// references to the caller's arguments could dangle.
eng::Routine QuibNative::ShowAlertView(std::string title, std::string message, std::string button,
                                       Action buttonAction, std::string otherButton,
                                       Action otherButtonAction) {
    auto answer = std::make_shared<Answer>();
    {
        // Subscribes before the alert is shown, so that no answer is missed. The inner scope ends
        // the subscriptions before the action runs, so an alert opened by the action does not find
        // this one still listening.
        AlertListening listening(answer, otherButton);
        if (otherButton.empty()) {
            native::NativeAlertPlugin::ShowAlert(title, message, button);
        } else {
            native::NativeAlertPlugin::ShowAlert(title, message, button, otherButton);
        }
        while (!answer->answered) co_yield eng::EndOfFrame{};
    }
    const Action& action = answer->other ? otherButtonAction : buttonAction;
    if (action) action();
}

void QuibNative::ShowPrompt(const std::string& message) {
    native::NativeAlertPlugin::ShowToast(message, native::NativeAlertPlugin::ToastDuration::Short);
}

void QuibNative::Log(const std::string& message) { eng::Console::LogError(message); }

}  // namespace kit

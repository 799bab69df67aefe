/*
 * Opens an alert popup, fills in its texts and carries one click through to the caller's callback.
 * Show stores the callback on the view; a button click or the back key then ends in ButtonClick,
 * which records the label and starts the hide. The callback runs when that hide completes, so the
 * label waits in _clickedButtonText. The label texts double as state: they decide whether the
 * second button is visible and which one the back key presses.
 */
#include "kit/ui/SimpleAlertView.h"

#include <utility>

#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "kit/core/QuibMainHolder.h"
#include "presentation/modals/AppModalView.h"

namespace kit {

void SimpleAlertView::Show(const std::string& title, const std::string& message,
                           const std::string& button, const std::string& otherButton,
                           ClickAction buttonAction) {
    SimpleAlertView* view =
        QuibMainHolder::ShowPopup<SimpleAlertView>(kTemplate, kernel::IModalMaskType::NonMasked);
    if (!view) return;
    view->SetContent(title, message, button, otherButton);
    view->_onButtonClickEvent = std::move(buttonAction);
}

void SimpleAlertView::SetContent(const std::string& title, const std::string& message,
                                 const std::string& button, const std::string& otherButton) {
    const auto set = [](const eng::Ref<eng::Text>& text, const std::string& value) {
        if (text) text->text = value;
    };
    set(_titleText, title);
    set(_messageText, message);
    set(_buttonText, button);
    set(_otherButtonText, otherButton);
    // Tests the reference before Owner() is called on it, then reads back the label just written.
    if (!_otherButtonText || !LabelOf(_otherButtonText).empty()) return;
    eng::SceneObject* label = _otherButtonText->Owner();
    // Switches off the whole button around the label, or just the label's object when no button
    // encloses it.
    eng::Button* otherButtonComponent = label->GetComponentInParent<eng::Button>();
    (otherButtonComponent ? otherButtonComponent->Owner() : label)->SetActive(false);
}

std::string SimpleAlertView::LabelOf(const eng::Ref<eng::Text>& text) {
    return text ? text->text : std::string();
}

void SimpleAlertView::OnButtonClick() { ButtonClick(LabelOf(_buttonText)); }

void SimpleAlertView::OnOtherButtonClick() { ButtonClick(LabelOf(_otherButtonText)); }

bool SimpleAlertView::IsShowed() { return _entity && _entity->IsShowed(); }

void SimpleAlertView::TriggerCloseButton() {
    // Labels "OK" and "" answer "OK"; labels "OK" and "Cancel" answer "Cancel".
    if (LabelOf(_otherButtonText).empty()) {
        OnButtonClick();
    } else {
        OnOtherButtonClick();
    }
}

void SimpleAlertView::ButtonClick(const std::string& label) {
    // One answer: the show must have ended, and the hide that follows makes the status change.
    if (!IsShowed()) return;
    _clickedButtonText = label;
    Close();
}

void SimpleAlertView::Close() {
    const eng::Ref<SimpleAlertView> self = this;
    _entity->Hide([self] {
        if (!self) return;
        // The callback may open another popup or end this one; take what is needed first.
        ClickAction action = std::exchange(self->_onButtonClickEvent, nullptr);
        const std::string label = self->_clickedButtonText;
        const eng::Ref<presentation::AppModalView> modal =
            self->Owner()->GetComponentInParent<presentation::AppModalView>();
        if (action) action(label);
        if (modal) {
            modal->Close();
        } else if (self) {
            // self is tested again because the callback may have destroyed the view.
            eng::SceneObject::Destroy(self->Owner());
        }
    });
}

}  // namespace kit

#pragma once
// The kit's own alert popup ("native/SimpleAlertView"): a title, a message and one or two
// buttons. It answers one click while shown, hides, hands the clicked label to its callback and
// closes. The back key (through the template's BackButtonListenHelper) presses the main button
// of a one-button popup, else the other one.
#include <functional>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/ui/Graphic.h"
#include "kit/core/IBackButtonOwner.h"
#include "kit/ui/QuibTweenShowOrHide.h"

namespace kit {

class SimpleAlertView : public eng::Behaviour, public IBackButtonOwner {
public:
    static constexpr const char* kTemplate = "native/SimpleAlertView";
    using ClickAction = std::function<void(const std::string&)>;

    template <class V>
    void Fields(V& v) {
        v("_entity", _entity);
        v("_titleText", _titleText);
        v("_messageText", _messageText);
        v("_buttonText", _buttonText);
        v("_otherButtonText", _otherButtonText);
    }

    // Opens the popup without a mask or sound; nothing more when it does not open.
    static void Show(const std::string& title, const std::string& message,
                     const std::string& button, const std::string& otherButton,
                     ClickAction buttonAction);

    void OnButtonClick();
    void OnOtherButtonClick();

    bool IsShowed() override;
    bool IsBackButtonHeld() override { return true; }
    void TriggerCloseButton() override;

    const std::string& ClickedButtonText() const { return _clickedButtonText; }

private:
    void SetContent(const std::string& title, const std::string& message, const std::string& button,
                    const std::string& otherButton);
    void ButtonClick(const std::string& label);
    void Close();
    static std::string LabelOf(const eng::Ref<eng::Text>& text);

    eng::Ref<QuibTweenShowOrHide> _entity;
    eng::Ref<eng::Text> _titleText;
    eng::Ref<eng::Text> _messageText;
    eng::Ref<eng::Text> _buttonText;
    eng::Ref<eng::Text> _otherButtonText;
    ClickAction _onButtonClickEvent;
    std::string _clickedButtonText;
};

}  // namespace kit

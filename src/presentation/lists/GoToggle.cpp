/*
 * Turns a click into a flip of the state, a swap of the two objects and then a raised event.
 */
#include "presentation/lists/GoToggle.h"

#include "engine/ui/Button.h"
#include "engine/ui/UiEventTrigger.h"

namespace presentation {

void GoToggle::SetIsOn(bool on) {
    isOn = on;
    if (selected) selected->SetActive(on);
    if (unSelected) unSelected->SetActive(!on);
}

void GoToggle::OnCreated() {
    // A click that arrives after the toggle is gone finds an empty reference and does nothing.
    const eng::Ref<GoToggle> self(this);
    const auto click = [self] {
        if (GoToggle* toggle = self.Get()) toggle->OnClick();
    };
    if (auto* button = GetComponent<eng::Button>()) {
        button->onClick.AddListener(click);
    } else if (auto* trigger = GetComponent<eng::UiEventTrigger>()) {
        trigger->AddListener(eng::UiEventType::PointerClick,
                             [click](const eng::PointerEvent&) { click(); });
    }
}

void GoToggle::OnClick() {
    // The state changes first, so subscribers already read the new value; SetIsOn itself raises
    // nothing.
    SetIsOn(!isOn);
    ToggleEvent.Raise(*this);
}

}  // namespace presentation

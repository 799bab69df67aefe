/*
 * Connects click callbacks to whichever click source an object has, through a free function that
 * needs only a component and so also serves classes outside this family.
 */
#include "presentation/sound/ButtonClickBasicSound.h"

#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiEventTrigger.h"

namespace presentation {

void ButtonClickBasicSound::OnCreated() {
    AddClickHooks(
        *this, [this] { OnClickButton(); },
        [this](const eng::PointerEvent& e) { OnClickTrigger(e); });
}

void AddClickHooks(eng::Component& self, std::function<void()> onButton,
                   std::function<void(const eng::PointerEvent&)> onTrigger) {
    // The button takes precedence, so an object with both sources is hooked once.
    if (auto* button = self.GetComponent<eng::Button>()) {
        button->onClick.AddListener(std::move(onButton));
    } else if (auto* trigger = self.GetComponent<eng::UiEventTrigger>()) {
        trigger->AddListener(eng::UiEventType::PointerClick, std::move(onTrigger));
    }
}

}  // namespace presentation

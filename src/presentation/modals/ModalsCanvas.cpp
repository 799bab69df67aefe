/*
 * Switches the shared mask on and off and passes a click on it through OnMaskClick to the handlers
 * subscribed to MaskClickEvent.
 */
#include "presentation/modals/ModalsCanvas.h"

#include "engine/ui/UiEventTrigger.h"

namespace presentation {

void ModalsCanvas::OnCreated() {
    eng::SceneObject* blocker = mask.Get();
    if (!blocker) return;
    // A mask without an event trigger can still be shown and hidden, but its clicks are not
    // reported.
    if (auto* trigger = blocker->GetComponent<eng::UiEventTrigger>()) {
        const eng::Ref<ModalsCanvas> self(this);
        trigger->AddListener(eng::UiEventType::PointerClick, [self](const eng::PointerEvent&) {
            if (ModalsCanvas* canvas = self.Get()) canvas->OnMaskClick();
        });
    }
}

void ModalsCanvas::ShowMask() {
    if (eng::SceneObject* blocker = mask.Get()) blocker->SetActive(true);
}

void ModalsCanvas::HideMask() {
    if (eng::SceneObject* blocker = mask.Get()) blocker->SetActive(false);
}

void ModalsCanvas::OnMaskClick() { MaskClickEvent.Raise(); }

}  // namespace presentation

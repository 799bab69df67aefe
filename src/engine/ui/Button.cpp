/*
 * Runs a button's click action only while its own flag, its active state and the canvas groups
 * allow it.
 */
#include "engine/ui/Button.h"

#include "engine/SceneObject.h"
#include "engine/ui/Canvas.h"

namespace eng {

bool Selectable::IsInteractable() const {
    return interactable && IsActiveAndEnabled() && CanvasGroup::AllowsInteraction(*Owner());
}

void Button::OnPointerClick(const PointerEvent&) {
    if (IsInteractable()) onClick.Invoke();
}

}  // namespace eng

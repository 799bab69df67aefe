#pragma once
// A button: a click on it (pressed and released over it, see UiEventSystem) calls its click
// action, while it is interactable.
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiAction.h"

namespace eng {

class Button : public Selectable, public PointerClickHandler {
public:
    UiAction<> onClick;

    template <class V>
    void Fields(V& v) {
        Selectable::Fields(v);
        v("onClick", onClick);
    }

    void OnPointerClick(const PointerEvent& event) override;
};

}  // namespace eng

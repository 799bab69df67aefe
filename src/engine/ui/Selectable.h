#pragma once
// A UI control the player can press (buttons, toggles). It answers only while interactable,
// active and enabled, and while no canvas group above it switches interaction off.
#include "engine/Behaviour.h"

namespace eng {

class Selectable : public Behaviour {
public:
    bool interactable = true;

    template <class V>
    void Fields(V& v) {
        v("interactable", interactable);
    }

    [[nodiscard]] bool IsInteractable() const;
};

}  // namespace eng

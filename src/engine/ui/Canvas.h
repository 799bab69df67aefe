#pragma once
// A UI canvas on a scene object, and the group that decides whether a canvas (with everything
// under it) takes touches: a group that is not interactable or does not block ray casts lets them
// through to nothing.
#include "engine/Component.h"

namespace eng {

class Canvas : public Component {};

class CanvasGroup : public Component {
public:
    bool interactable = true;
    bool blocksRaycasts = true;

    template <class V>
    void Fields(V& v) {
        v("interactable", interactable);
        v("blocksRaycasts", blocksRaycasts);
    }
};

}  // namespace eng

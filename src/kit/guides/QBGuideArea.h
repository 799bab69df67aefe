#pragma once
// The highlight of a guide: four UI rectangles around an area that block touches outside it.
// Only the upper one follows the area; the others keep the template's layout.
#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/ui/UiRect.h"

namespace kit {

class QBGuideArea : public eng::Behaviour {
public:
    eng::Ref<eng::UiRect> Collider_Up;
    eng::Ref<eng::UiRect> Collider_Down;
    eng::Ref<eng::UiRect> Collider_Left;
    eng::Ref<eng::UiRect> Collider_Right;

    template <class V>
    void Fields(V& v) {
        v("Collider_Up", Collider_Up);
        v("Collider_Down", Collider_Down);
        v("Collider_Left", Collider_Left);
        v("Collider_Right", Collider_Right);
    }

    // Moves the area to the local position and stretches the upper blocker from the area's top
    // edge to the top of the window (the first canvas's size).
    void SetArea(eng::Vector3 pos, eng::Vector2 size);
};

}  // namespace kit

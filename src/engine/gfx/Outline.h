#pragma once
// An outline drawn around its object's renderers while the component is enabled, in a colour and
// a width in pixels. The renderer reads it; headless nothing is drawn.
#include "engine/Behaviour.h"
#include "engine/Math.h"

namespace eng {

class Outline : public Behaviour {
public:
    Color color{1, 1, 1, 1};
    float width = 2;

    template <class V>
    void Fields(V& v) {
        v("color", color);
        v("width", width);
    }
};

}  // namespace eng

#pragma once
// A perspective camera on a scene object: it looks along its object's forward axis (+z).
#include "engine/Component.h"

namespace eng {

class Camera : public Component {
public:
    // The whole vertical angle of view, in degrees.
    float fieldOfView = 60;

    template <class V>
    void Fields(V& v) {
        v("fieldOfView", fieldOfView);
    }
};

}  // namespace eng

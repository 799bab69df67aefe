#pragma once
// A perspective camera on a scene object: it looks along its object's forward axis (+z).
#include "engine/Component.h"

namespace eng {

class Camera : public Component {
public:
    // The whole vertical angle of view, in degrees.
    float fieldOfView = 60;
    // The layers whose objects take touches through this camera, one bit each (-1: all, 0: none).
    int eventMask = -1;

    template <class V>
    void Fields(V& v) {
        v("fieldOfView", fieldOfView);
        v("eventMask", eventMask);
    }
};

}  // namespace eng

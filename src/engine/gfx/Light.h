#pragma once
// A light on a scene object; headless it lights nothing, and keeps the layers it would light.
#include "engine/Behaviour.h"

namespace eng {

class Light : public Behaviour {
public:
    int cullingMask = -1;

    template <class V>
    void Fields(V& v) {
        v("cullingMask", cullingMask);
    }
};

}  // namespace eng

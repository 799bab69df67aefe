#pragma once
// Clips what is drawn under its object to its rect, as it lands on the screen (turned with it). The
// object's own graphic shows only with showMaskGraphic.
#include "engine/Behaviour.h"

namespace eng {

class Mask : public Behaviour {
public:
    bool showMaskGraphic = true;

    template <class V>
    void Fields(V& v) {
        v("showMaskGraphic", showMaskGraphic);
    }
};

}  // namespace eng

#pragma once
// A ring that empties and refills for ever: its routine FillCoro changes the radial fill by
// resolution x speed each resolution seconds of game time and turns around at either end.
#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/ui/Graphic.h"

namespace kit {

class CircularProgressBar : public eng::Behaviour {
public:
    eng::Ref<eng::Image> progressBarFront;
    int fillDirection = 1;  // +1 empties, -1 fills
    float resolution = 0.01f;
    float speed = 1.2f;

    template <class V>
    void Fields(V& v) {
        v("progressBarFront", progressBarFront);
        v("fillDirection", fillDirection);
        v("resolution", resolution);
        v("speed", speed);
    }

    void OnStarted() override;
    // One change of the fill: a turn at an end, else a step.
    void Step();

private:
    eng::Routine FillCoro();
};

}  // namespace kit

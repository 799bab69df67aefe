#pragma once
// Writes the mean frame rate into the text on its object every half second ("50.00 FPS").
#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/ui/Graphic.h"

namespace devtools {

class FpsCounterTxt : public eng::Behaviour {
public:
    float fpsUpdateInterval = 0.5f;

    template <class V>
    void Fields(V& v) {
        v("fpsUpdateInterval", fpsUpdateInterval);
    }

    void OnCreated() override;
    void OnStarted() override;
    void Tick() override;

private:
    float _accum = 0;
    int _frames = 0;
    float _timeleft = 0;
    eng::Ref<eng::Text> _fpsTxt;
};

}  // namespace devtools

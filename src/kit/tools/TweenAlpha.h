#pragma once
// Pulses its object's colour while the object is active: from the start colour it fades to the
// end colour, holds it as long again, jumps back and fades again. Runs on the game's clock, so it
// slows and stops with the time scale.
#include "engine/Math.h"
#include "kit/base/LoopingTween.h"

namespace kit {

class TweenAlpha : public LoopingTween {
public:
    eng::Color m_StartColor = eng::Color::White();
    // A whole colour, not only an alpha.
    eng::Color m_EndAlpha{1, 1, 1, 0};
    float m_time = 0.5f;  // seconds of the fade, and of the hold after it
    float m_delaytime = 0;

    template <class V>
    void Fields(V& v) {
        v("m_StartColor", m_StartColor);
        v("m_EndAlpha", m_EndAlpha);
        v("m_time", m_time);
        v("m_delaytime", m_delaytime);
    }

    void OnDeactivated() override;

private:
    eng::Routine Loop() override;
    // The image's colour and every material colour of the object's mesh renderer.
    void ApplyStartColor();
};

}  // namespace kit

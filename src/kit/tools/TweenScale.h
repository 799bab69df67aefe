#pragma once
// Grows its object while the object is active: from the start scale to the end scale, holds it
// as long again, jumps back and grows again. Deactivation puts the start scale back at once. Runs
// on the game's clock, so it slows and stops with the time scale.
#include "engine/Math.h"
#include "kit/base/LoopingTween.h"

namespace kit {

class TweenScale : public LoopingTween {
public:
    eng::Vector3 StartScale{1, 1, 1};
    eng::Vector3 EndScale{1, 1, 1};
    float m_time = 0.5f;  // seconds of the growth, and of the hold after it
    float m_delaytime = 0;

    template <class V>
    void Fields(V& v) {
        v("StartScale", StartScale);
        v("EndScale", EndScale);
        v("m_time", m_time);
        v("m_delaytime", m_delaytime);
    }

    void OnDeactivated() override;

private:
    eng::Routine Loop() override;
};

}  // namespace kit

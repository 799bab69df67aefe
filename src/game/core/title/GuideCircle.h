#pragma once
// A pulsing hint ring on a UI image: while its object is active it scales from StartScale to
// EndScale and fades from the start colour's alpha to the end alpha over m_time seconds of real
// time, pauses m_delaytime seconds and pulses again, also while the game is paused. A pulse of
// no length shows its end alpha at once, and every pulse takes at least a frame.
#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Routine.h"

namespace game {

class GuideCircle : public eng::Behaviour {
public:
    eng::Vector3 StartScale{1, 1, 1};
    eng::Vector3 EndScale{1, 1, 1};
    float m_time = 0.5f;
    float m_delaytime = 0;
    eng::Color m_StartColor{1, 1, 1, 1};
    eng::Color m_EndAlpha{1, 1, 1, 0};

    template <class V>
    void Fields(V& v) {
        v("StartScale", StartScale);
        v("EndScale", EndScale);
        v("m_time", m_time);
        v("m_delaytime", m_delaytime);
        v("m_StartColor", m_StartColor);
        v("m_EndAlpha", m_EndAlpha);
    }

    void OnActivated() override;
    void OnDeactivated() override;

private:
    eng::Routine Play();
    void SetColor(eng::Color color);

    eng::RoutineHandle m_Coroutine;
};

}  // namespace game

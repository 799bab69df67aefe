#pragma once
// The votes counter of a contestant's card: counts up to a number from 80 % of it, pulsing, at
// `speed` counts a second but never longer than about 2.5 s and never shorter than 0.8 s.
#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/ui/Graphic.h"

namespace game {

class CompetitorFans : public eng::Behaviour {
public:
    float speed = 3000;
    eng::Ref<eng::Text> m_TextFans;
    // The duration of the last count-up.
    float time = 0;

    template <class V>
    void Fields(V& v) {
        v("speed", speed);
        v("m_TextFans", m_TextFans);
    }

    void Play(int number);
};

}  // namespace game

#pragma once
// Spins its object about its own axes by `speed` degrees per second of game time: about x, then
// y, then z, as switched on; with all three on, about z only.
#include "engine/Behaviour.h"

namespace kit {

class QBRotate : public eng::Behaviour {
public:
    float speed = 2;
    bool m_Rotate_X = false;
    bool m_Rotate_Y = false;
    bool m_Rotate_Z = false;

    template <class V>
    void Fields(V& v) {
        v("speed", speed);
        v("m_Rotate_X", m_Rotate_X);
        v("m_Rotate_Y", m_Rotate_Y);
        v("m_Rotate_Z", m_Rotate_Z);
    }

    void Tick() override;
};

}  // namespace kit

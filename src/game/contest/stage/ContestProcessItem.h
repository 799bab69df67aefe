#pragma once
// One move's part of the dance's progress bar: the fill runs from where the move starts to full
// over the rest of the move's time, and stays where it is when stopped.
#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/ui/Graphic.h"

namespace game {

class ContestProcessItem : public eng::Behaviour {
public:
    eng::Ref<eng::Image> m_Image;

    template <class V>
    void Fields(V& v) {
        v("m_Image", m_Image);
    }

    void Play(float time, float normalizedTime);
    void Stop();
};

}  // namespace game

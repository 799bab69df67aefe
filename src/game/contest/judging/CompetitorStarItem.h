#pragma once
// One star of a contestant's card: the unlit and the lit look.
#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"

namespace game {

class CompetitorStarItem : public eng::Behaviour {
public:
    eng::Ref<eng::SceneObject> m_StarNormal;
    eng::Ref<eng::SceneObject> m_StarSelected;

    template <class V>
    void Fields(V& v) {
        v("m_StarNormal", m_StarNormal);
        v("m_StarSelected", m_StarSelected);
    }

    void SetSelected(bool on);
    // Lights the star with a short pulse.
    void Play();
};

}  // namespace game

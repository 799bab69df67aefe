#pragma once
// One place on the trophy shelf: the design's icon, shown once one is earned, and a count label
// from two on.
#include <cstdint>

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/ui/Graphic.h"

namespace game {

class TrophyItem : public eng::Behaviour {
public:
    eng::Ref<eng::Image> m_ImageIcon;
    // Its parent object is the label's background.
    eng::Ref<eng::Text> m_TextCount;
    eng::Ref<eng::SceneObject> m_CenterTransForm;
    int32_t m_Count = 0;

    template <class V>
    void Fields(V& v) {
        v("m_ImageIcon", m_ImageIcon);
        v("m_TextCount", m_TextCount);
        v("m_CenterTransForm", m_CenterTransForm);
    }

    // Owned by the world; null once gone.
    eng::Image* Icon() const { return m_ImageIcon.Get(); }
    // Where a flying trophy lands, in world space.
    eng::Vector3 Center() const;
    int32_t Count() const { return m_Count; }
    void SetCount(int32_t count);
};

}  // namespace game

#pragma once
// The fans label of a ladder row: the number, right-aligned against the row's edge.
#include <cstdint>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/ui/Graphic.h"

namespace game {

class RankFansView : public eng::Behaviour {
public:
    eng::Ref<eng::Text> m_Text;
    int32_t fans = 0;

    template <class V>
    void Fields(V& v) {
        v("m_Text", m_Text);
        v("fans", fans);
    }

    void SetFans();
};

}  // namespace game

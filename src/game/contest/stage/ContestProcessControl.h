#pragma once
// The dance's progress bar, one item per move of the show in order.
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "game/contest/stage/ContestProcessItem.h"

namespace game {

class ContestProcessControl : public eng::Behaviour {
public:
    std::vector<eng::Ref<ContestProcessItem>> m_Items;
    eng::Ref<ContestProcessItem> m_PlayItem;

    template <class V>
    void Fields(V& v) {
        v("m_Items", m_Items);
    }

    // Item `index` plays; an index beyond the items is ignored.
    void Play(int index, float time, float normalizedTime);
    void Stop();
};

}  // namespace game

#pragma once
// A season label: its i-th text (from 0) shows the season number plus i.
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/ui/Graphic.h"

namespace game {

class GameSeasonText : public eng::Behaviour {
public:
    std::vector<eng::Ref<eng::Text>> m_TextArray;

    template <class V>
    void Fields(V& v) {
        v("m_TextArray", m_TextArray);
    }

    void SetSeason(int season);
};

}  // namespace game

#pragma once
// The four stars of a contestant's card and the count to show.
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "game/contest/judging/CompetitorStarItem.h"

namespace game {

class CompetitorStar : public eng::Behaviour {
public:
    static constexpr int kStarCount = 4;

    std::vector<eng::Ref<CompetitorStarItem>> starArray;
    int star = 0;

    template <class V>
    void Fields(V& v) {
        v("starArray", starArray);
        v("star", star);
    }

    // Stores the count; every star unlit.
    void InitStar(int count);
    // Stores the count and lights that many stars at once.
    void SetStar(int count);
    // Lights the stored count one by one, with a sound each.
    eng::Routine PlayStar();

private:
    // Owned by the world; null out of range or once gone.
    CompetitorStarItem* Item(int i) const;
};

}  // namespace game

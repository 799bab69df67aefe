#pragma once
// One scene effect played during a dance, as a saved show keeps it for its replay: the move
// (its position in the show's moves, from 0), the effect 1..4 and the role's normalised time.
#include <cstdint>

namespace game {

struct ContestEffectData {
    int32_t aniIndex = 0;
    int32_t effect_index = 0;
    float normalizedTime = 0;

    template <class V>
    void Fields(V& v) {
        v("aniIndex", aniIndex);
        v("effect_index", effect_index);
        v("normalizedTime", normalizedTime);
    }
};

}  // namespace game

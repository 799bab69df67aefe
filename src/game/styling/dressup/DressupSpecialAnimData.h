#pragma once
// A special clip the character plays when an item of one of its categories is put on.
#include <string>
#include <vector>

#include "game/core/common/AnimatorSpecialAnimData.h"

namespace game {

class DressupSpecialAnimData : public AnimatorSpecialAnimData {
public:
    std::vector<std::string> AppliedCategories;

    template <class V>
    void Fields(V& v) {
        AnimatorSpecialAnimData::Fields(v);
        v("AppliedCategories", AppliedCategories);
    }
};

}  // namespace game

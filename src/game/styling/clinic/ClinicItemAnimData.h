#pragma once
// A patient clip and the treatments that play it.
#include <vector>

#include "game/core/common/AnimatorSpecialAnimData.h"
#include "game/styling/clinic/ClinicItemId.h"

namespace game::clinic {

class ClinicItemAnimData : public AnimatorSpecialAnimData {
public:
    std::vector<ClinicItemId> AppliedItemIds;

    template <class V>
    void Fields(V& v) {
        AnimatorSpecialAnimData::Fields(v);
        v("AppliedItemIds", AppliedItemIds);
    }
};

}  // namespace game::clinic

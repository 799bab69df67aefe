#pragma once
// The show bonuses, document "gld/contest_bonus_config": the points each kind of bonus is worth
// and when its count is cleared. The counts themselves are statistics counts of the equal type.
#include <cstdint>
#include <vector>

#include "game/core/rules/GLDTypes.h"

namespace game {

struct GLDBonusPointConfigData {
    GLDContestBonusType BonusType = GLDContestBonusType::None;
    int32_t BonusPoints = 0;
    bool OnlyFlag = true;  // worth its points once however often it was reached
    GLDContestBonusCleanType CleanType = GLDContestBonusCleanType::None;

    template <class V>
    void Fields(V& v) {
        v("BonusType", BonusType);
        v("BonusPoints", BonusPoints);
        v("OnlyFlag", OnlyFlag);
        v("CleanType", CleanType);
    }
};

struct GLDContestBonusConfigData {
    std::vector<GLDBonusPointConfigData> BonusPointConfigDatas;

    template <class V>
    void Fields(V& v) {
        v("BonusPointConfigDatas", BonusPointConfigDatas);
    }
};

}  // namespace game

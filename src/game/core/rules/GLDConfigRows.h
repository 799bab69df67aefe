#pragma once
// Row checks of the rules documents, run once when a unit loads them. A row the rules cannot use
// as it stands is warned about once per list: ranges out of ascending order and entries whose id
// is not their position stay as they are; star counts outside 0..4 are held at those bounds; an
// entry whose enumeration value names no member is left out.
#include <string_view>

#include "game/core/rules/GLDContestBonusConfigData.h"
#include "game/core/rules/GLDContestCompetitorConfigData.h"
#include "game/core/rules/GLDContestGestureConfigData.h"
#include "game/core/rules/GLDContestMoveConfigData.h"
#include "game/core/rules/GLDStylingConfigData.h"

namespace game {

// Names the warnings: "<unit>->InitConfig: config [<path>] <list> ...".
struct GLDConfigRows {
    std::string_view unit;
    std::string_view path;

    void Check(GLDContestGestureConfigData& config) const;
    void Check(GLDContestCompetitorConfigData& config) const;
    void Check(GLDContestBonusConfigData& config) const;
    void Check(GLDContestMoveConfigData& config) const;
    void Check(GLDStylingConfigData& config) const;
};

}  // namespace game

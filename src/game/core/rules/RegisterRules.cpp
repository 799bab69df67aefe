/*
 * Makes the rules types known in two separate ways. RegisterRules, which RegisterCore calls,
 * enters four classes in the registry it is given when it runs. The seven template lines at the
 * end are explicit instantiations settled at build time, so they do not depend on that call.
 */
#include "game/core/rules/RegisterRules.h"

#include "engine/EngineJson.h"
#include "game/core/rules/GLDContestBonusConfigData.h"
#include "game/core/rules/GLDContestCompetitorConfigData.h"
#include "game/core/rules/GLDContestGestureConfigData.h"
#include "game/core/rules/GLDContestMoveConfigData.h"
#include "game/core/rules/GLDContestUnit.h"
#include "game/core/rules/GLDContestVoteConfigData.h"
#include "game/core/rules/GLDControl.h"
#include "game/core/rules/GLDFTUEUnit.h"
#include "game/core/rules/GLDLevelUnit.h"
#include "game/core/rules/GLDLifeCycleUnit.h"
#include "game/core/rules/GLDMapUnit.h"
#include "game/core/rules/GLDModule.h"
#include "game/core/rules/GLDNotificationCommand.h"
#include "game/core/rules/GLDStateData.h"
#include "game/core/rules/GLDStateModel.h"
#include "game/core/rules/GLDStatisticsUnit.h"
#include "game/core/rules/GLDStylingConfigData.h"
#include "game/core/rules/GLDStylingUnit.h"
#include "meta/Json.h"
#include "meta/Registry.h"
#include "meta/TypeBuilder.h"

namespace game {

void RegisterRules(meta::Registry& registry) {
    // Base records the parent class alongside the type; the state model and the command are
    // entered without one.
    registry.Type<GLDControl>().Base<presentation::GameView>();
    registry.Type<GLDModule>().Base<kit::QuibModuleBase>();
    registry.Type<GLDStateModel>();
    registry.Type<GLDNotificationCommand>();
}

}  // namespace game

// The JSON mappings of the records that the models and loaders read and write through header
// templates, for the files that use them without meta/Json.h (see meta/JsonMapping.h).
template struct meta::JsonMappingOf<game::GLDContestBonusConfigData>;
// These lines stand outside namespace game because an explicit instantiation must appear in a
// namespace that encloses its template, and JsonMappingOf belongs to meta.
template struct meta::JsonMappingOf<game::GLDContestCompetitorConfigData>;
template struct meta::JsonMappingOf<game::GLDContestGestureConfigData>;
template struct meta::JsonMappingOf<game::GLDContestMoveConfigData>;
template struct meta::JsonMappingOf<game::GLDContestVoteConfigData>;
template struct meta::JsonMappingOf<game::GLDStateData>;
template struct meta::JsonMappingOf<game::GLDStylingConfigData>;

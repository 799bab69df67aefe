/*
 * Describes four contest types to the registry, with their base classes and the one interface,
 * then passes the same registry on to six registrars for the parts of the contest. It has no
 * first-registration check of its own; when it is reached through RegisterGame, the check there
 * covers it.
 */
#include "game/contest/RegisterContest.h"

#include "engine/EngineJson.h"
#include "game/contest/dance/RegisterDance.h"
#include "game/contest/judging/RegisterJudging.h"
#include "game/contest/moves/RegisterMoves.h"
#include "game/contest/photo/PhotoContestControl.h"
#include "game/contest/replay/RegisterReplay.h"
#include "game/contest/scene/ContestSceneManager.h"
#include "game/contest/scene/ContestSceneModule.h"
#include "game/contest/season/RegisterSeason.h"
#include "game/contest/show/ContestData.h"
#include "game/contest/stage/RegisterStage.h"
#include "meta/Json.h"
#include "meta/Registry.h"
#include "meta/TypeBuilder.h"

namespace game {

void RegisterContest(meta::Registry& registry) {
    registry.Type<ContestData>();
    registry.Type<ContestSceneModule>().Base<kit::QuibSceneModuleBase>();
    // The interface is declared apart from the base class, so the registry is told of both
    // relations.
    registry.Type<ContestSceneManager>()
        .Base<GameGenericSceneBase>()
        .Implements<kernel::IBackButtonListener>();
    registry.Type<PhotoContestControl>().Base<presentation::GameView>();
    RegisterJudging(registry);
    RegisterSeason(registry);
    RegisterReplay(registry);
    RegisterDance(registry);
    RegisterMoves(registry);
    RegisterStage(registry);
}

}  // namespace game

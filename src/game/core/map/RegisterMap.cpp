/*
 * Enters the world map's signals, interfaces, audio data and classes into the type registry in one
 * pass. A class entry also names its base and, through Implements, an interface it offers; signals
 * and interfaces are entered bare. Where a base or interface belongs to this list itself, it
 * stands before the entries that name it, while bases such as GameView or QuibModuleBase are only
 * named here. The entries repeat by hand what the class declarations say, so the two have to
 * change together.
 */
#include "game/core/map/RegisterMap.h"

#include "engine/EngineJson.h"
#include "engine/gfx/Camera.h"
#include "game/core/map/IMapStagePopup.h"
#include "game/core/map/IMapStylingInfoProvider.h"
#include "game/core/map/MapAvatarDisplayer.h"
#include "game/core/map/MapAvatarLevelBar.h"
#include "game/core/map/MapAvatarModule.h"
#include "game/core/map/MapAvatarSnapshoter.h"
#include "game/core/map/MapContestEntrance.h"
#include "game/core/map/MapContestStarBar.h"
#include "game/core/map/MapEndShowControl.h"
#include "game/core/map/MapEndShowModule.h"
#include "game/core/map/MapEntranceControl.h"
#include "game/core/map/MapEntranceControlModule.h"
#include "game/core/map/MapEntranceNPCBubble.h"
#include "game/core/map/MapRankButton.h"
#include "game/core/map/MapSceneManager.h"
#include "game/core/map/MapSceneModule.h"
#include "game/core/map/MapSignals.h"
#include "game/core/map/MapStylingCompleteButton.h"
#include "game/core/map/MapStylingControl.h"
#include "game/core/map/MapStylingControlModule.h"
#include "game/core/map/MapStylingModuleBase.h"
#include "game/core/map/MapStylingModuleEntrance.h"
#include "game/core/map/MapStylingPhotoEntrance.h"
#include "meta/Json.h"
#include "meta/Registry.h"
#include "meta/TypeBuilder.h"

namespace game {

void RegisterMap(meta::Registry& registry) {
    registry.Type<MapAvatarSnapshotSignal>();
    registry.Type<MapAvatarUpdatedSignal>();
    registry.Type<MapRecordCameraInfoSignal>();
    registry.Type<MapRankButton>().Base<kit::QuibUINormalButton>();
    // Abstract, since Play and End are pure virtual: the entry serves the station modules derived
    // from it and cannot be created itself.
    registry.Type<MapStylingModuleBase>().Base<kit::QuibModuleBase>();
    registry.Type<MapStylingCompleteButton>().Base<presentation::GameView>();
    registry.Type<MapHitSceneElementSignal>();
    registry.Type<MapSceneEnteredSignal>();
    registry.Type<MapSceneReturnedFromReplaySignal>();
    registry.Type<MapEndShowStartFlowSignal>();
    registry.Type<MapEndShowFlowEndedSignal>();
    registry.Type<MapAvatarRefreshLevelBarSignal>();
    // Both styling entrances take this signal through Inject; MapStylingModuleEntrance takes the
    // next one as well, and MapStylingControlModule binds the two.
    registry.Type<MapStylingModuleExitedSignal>();
    registry.Type<MapStylingStartupModuleSignal>();
    registry.Type<MapEntranceHittedSignal>();
    registry.Type<MapEntranceStartupSignal>();
    registry.Type<MapEntranceWillEnterSignal>();
    registry.Type<MapEntranceExitedSignal>();
    registry.Type<MapEntranceShowNPCSignal>();
    registry.Type<MapEntranceHideNPCSignal>();
    registry.Type<MapEntranceShowNPCBubbleSignal>();
    registry.Type<MapEntranceHideNPCBubbleSignal>();
    registry.Type<MapContestStarFillFullSignal>();
    registry.Type<MapEntranceNPCAudioConfigData>();
    registry.Type<IMapStylingInfoProvider>();
    // MapStylingPhotoEntrance finds its popup with GetComponent on this interface, so it needs to
    // know no concrete popup class.
    registry.Type<IMapStagePopup>();

    registry.Type<MapSceneModule>().Base<kit::QuibSceneModuleBase>();
    registry.Type<MapSceneManager>()
        .Base<GameGenericSceneBase>()
        .Implements<kernel::IBackButtonListener>();
    registry.Type<MapEntranceControlModule>().Base<kit::QuibModuleBase>();
    registry.Type<MapEntranceControl>().Base<presentation::GameView>();
    registry.Type<MapEntranceNPC>().Base<presentation::GameView>();
    // Root of the entrances: the contest entrance derives from it directly, the station and cover
    // shoot entrances through MapStylingEntranceBase. An entry for a new entrance belongs below
    // that of its base.
    registry.Type<MapEntranceBase>().Base<presentation::GameView>();
    registry.Type<MapContestEntrance>().Base<MapEntranceBase>();
    registry.Type<MapContestStarBar>().Base<presentation::GameView>();
    registry.Type<MapStylingEntranceBase>().Base<MapEntranceBase>();
    // The interface is named beside the base because the entrance gives out its scene id through
    // IMapStylingInfoProvider.
    registry.Type<MapStylingModuleEntrance>()
        .Base<MapStylingEntranceBase>()
        .Implements<IMapStylingInfoProvider>();
    registry.Type<MapStylingPhotoEntrance>().Base<MapStylingEntranceBase>();
    registry.Type<MapStylingControl>().Base<presentation::GameView>();
    registry.Type<MapStylingControlModule>().Base<kit::QuibModuleBase>();
    registry.Type<MapEndShowModule>().Base<kit::QuibModuleBase>();
    registry.Type<MapEndShowControl>().Base<presentation::GameView>();
    registry.Type<MapAvatarModule>().Base<kit::QuibModuleBase>();
    registry.Type<MapAvatarSnapshoter>().Base<presentation::GameView>();
    registry.Type<MapAvatarDisplayer>().Base<presentation::GameView>();
    registry.Type<MapAvatarLevelBar>().Base<presentation::GameView>();
    registry.Type<MapEntranceNPCBubble>()
        .Base<presentation::GameView>()
        .Implements<eng::PointerClickHandler>();
}

}  // namespace game

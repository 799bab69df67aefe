/*
 * Enters the cover shoot's signals, data, scene module, buttons, controls and popups in the
 * registry. Components are given with their base class and, where they have them, the interfaces
 * they implement; signals and data stand alone.
 */
#include "game/styling/covershoot/RegisterCoverShoot.h"

#include "engine/EngineJson.h"
#include "game/styling/covershoot/CSFansTypeControl.h"
#include "game/styling/covershoot/CSJudgeControl.h"
#include "game/styling/covershoot/CSPreviewPanel.h"
#include "game/styling/covershoot/CSReplayControl.h"
#include "game/styling/covershoot/CSResultItem.h"
#include "game/styling/covershoot/CSStartItem.h"
#include "game/styling/covershoot/CoverShootData.h"
#include "game/styling/covershoot/CoverShootResultPopup.h"
#include "game/styling/covershoot/CoverShootSceneControl.h"
#include "game/styling/covershoot/CoverShootSignals.h"
#include "game/styling/covershoot/QuibCoverShootModule.h"
#include "game/styling/covershoot/SelectStagePopup.h"
#include "meta/Json.h"
#include "meta/Registry.h"
#include "meta/TypeBuilder.h"

namespace game {

void RegisterCoverShoot(meta::Registry& registry) {
    registry.Type<CSCoverShowSingal>();
    registry.Type<CSStartSelectedSingal>();
    registry.Type<CSRetrySingal>();
    registry.Type<CSCreateStarSignal>();
    registry.Type<CoverShootData>();
    // The module's base is the kit's scene module, the same class whose init and clean steps it
    // extends.
    registry.Type<QuibCoverShootModule>().Base<kit::QuibSceneModuleBase>();
    registry.Type<CSResultItem>().Base<kit::QuibUINormalButton>();
    registry.Type<CSStartItem>().Base<kit::QuibUINormalButton>();
    registry.Type<CSFansTypeControl>().Base<presentation::GameView>();
    registry.Type<CSJudgeControl>().Base<presentation::GameView>();
    // Base and interface repeat the class declaration: a GameView that also listens for the back
    // button. A change to that inheritance has to be made here as well.
    registry.Type<CoverShootSceneControl>()
        .Base<presentation::GameView>()
        .Implements<kernel::IBackButtonListener>();
    // Unlike its neighbours this one builds on GameBackView, and the listener interface is still
    // named for it.
    registry.Type<CSReplayControl>().Base<GameBackView>().Implements<kernel::IBackButtonListener>();
    registry.Type<CoverShootResultPopup>().Base<presentation::GameView>();
    registry.Type<CSPreviewPanel>().Base<presentation::GameView>();
    // Both interfaces are listed, one chained call each, matching the two the class inherits
    // beside GameView.
    registry.Type<SelectStagePopup>()
        .Base<presentation::GameView>()
        .Implements<IBackButtonOwner>()
        .Implements<IMapStagePopup>();
}

}  // namespace game

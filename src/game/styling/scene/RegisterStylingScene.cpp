/*
 * Declares the styling scene's data, module, manager, progress, step and final types to the type
 * registry, each with its base and interfaces where it has them. RegisterStylingScene runs
 * straight through and keeps no state of its own.
 */
#include "game/styling/scene/RegisterStylingScene.h"

#include "engine/EngineJson.h"
#include "game/styling/scene/StylingFinalStar.h"
#include "game/styling/scene/StylingFinalUnit.h"
#include "game/styling/scene/StylingProgressBar.h"
#include "game/styling/scene/StylingProgressControl.h"
#include "game/styling/scene/StylingSceneConfigData.h"
#include "game/styling/scene/StylingSceneData.h"
#include "game/styling/scene/StylingSceneManager.h"
#include "game/styling/scene/StylingSceneModule.h"
#include "game/styling/scene/StylingStepStar.h"
#include "game/styling/scene/StylingStepUnit.h"
#include "meta/Json.h"
#include "meta/Registry.h"
#include "meta/TypeBuilder.h"

namespace game {

void RegisterStylingScene(meta::Registry& registry) {
    registry.Type<StylingSceneData>();
    registry.Type<StylingSceneConfigData>().Base<eng::DataAsset>();
    registry.Type<StylingSceneModule>().Base<kit::QuibSceneModuleBase>();
    // The manager is entered both as a scene and as a back button listener, so it can be treated
    // as either.
    registry.Type<StylingSceneManager>()
        .Base<GameGenericSceneBase>()
        .Implements<kernel::IBackButtonListener>();
    registry.Type<StylingProgressControl>().Base<presentation::GameView>();
    registry.Type<StylingProgressBar>().Base<presentation::GameView>();
    registry.Type<StylingStepUnit>().Base<eng::Behaviour>();
    // The step star takes clicks and drags, so its three pointer interfaces are listed one by one;
    // the final star lists none.
    registry.Type<StylingStepStar>()
        .Base<presentation::GameView>()
        .Implements<eng::PointerClickHandler>()
        .Implements<eng::BeginDragHandler>()
        .Implements<eng::DragHandler>();
    registry.Type<StylingFinalUnit>().Base<presentation::GameView>();
    registry.Type<StylingFinalStar>().Base<presentation::GameView>();
}

}  // namespace game

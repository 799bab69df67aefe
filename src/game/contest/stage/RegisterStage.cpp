/*
 * Declares the stage's eleven component types to the registry, each with the base it is built on.
 * The function keeps no state of its own and only writes to the registry it is given. The entries
 * fall into two main groups, views on GameView and plain components on Behaviour, with the pause
 * popup apart on the kit's popup base.
 */
#include "game/contest/stage/RegisterStage.h"

#include "engine/EngineJson.h"
#include "game/contest/stage/ContestAdmissionControl.h"
#include "game/contest/stage/ContestEffect.h"
#include "game/contest/stage/ContestNPCControl.h"
#include "game/contest/stage/ContestPausePopup.h"
#include "game/contest/stage/ContestProcessControl.h"
#include "game/contest/stage/ContestProcessItem.h"
#include "game/contest/stage/ContestReadyControl.h"
#include "game/contest/stage/ContestScreenShot.h"
#include "game/contest/stage/ContestStepCameraControl.h"
#include "game/contest/stage/ContestTypeAnimation.h"
#include "game/contest/stage/TestStageDevice.h"
#include "meta/Json.h"
#include "meta/Registry.h"
#include "meta/TypeBuilder.h"

namespace game {

void RegisterStage(meta::Registry& registry) {
    registry.Type<ContestTypeAnimation>().Base<eng::Behaviour>();
    registry.Type<ContestAdmissionControl>().Base<presentation::GameView>();
    registry.Type<ContestStepCameraControl>().Base<presentation::GameView>();
    registry.Type<ContestScreenShot>().Base<presentation::GameView>();
    registry.Type<ContestReadyControl>().Base<eng::Behaviour>();
    registry.Type<ContestProcessItem>().Base<eng::Behaviour>();
    registry.Type<ContestProcessControl>().Base<eng::Behaviour>();
    // The only entry with an interface beside its base: Implements is chained onto the same type
    // record.
    registry.Type<ContestPausePopup>()
        .Base<kit::QuibGenericPopupBase>()
        .Implements<kernel::IBackButtonListener>();
    registry.Type<ContestNPCControl>().Base<presentation::GameView>();
    registry.Type<ContestEffect>().Base<eng::Behaviour>();
    // The base named here matches the one in the class declaration, so both change together.
    registry.Type<TestStageDevice>().Base<presentation::GameView>();
}

}  // namespace game

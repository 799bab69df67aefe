/*
 * Enters the common game types in the meta registry, each with the base class or interface stated
 * for it, and instantiates the JSON mapping of the saved achievement record. The types' own
 * headers are included because the entries name the classes themselves, and meta/Json.h because
 * the mapping is instantiated here. That explicit instantiation may appear only once in the whole
 * program.
 */
#include "game/core/common/RegisterCommon.h"

#include "engine/EngineJson.h"
#include "game/core/common/AnimatorIdlePoseSwitcher.h"
#include "game/core/common/AnimatorSpecialAnimData.h"
#include "game/core/common/AnimatorStateEventDispatcher.h"
#include "game/core/common/ButtonStateControl.h"
#include "game/core/common/CameraFollow.h"
#include "game/core/common/CinemaSwitchControl.h"
#include "game/core/common/CinemaSwitchModule.h"
#include "game/core/common/CinemaSwitchSignals.h"
#include "game/core/common/FTUESceneFlowModule.h"
#include "game/core/common/FTUESignals.h"
#include "game/core/common/GameBackButtonListenHelper.h"
#include "game/core/common/GameCenter.h"
#include "game/core/common/GameCenterRecordData.h"
#include "game/core/common/GameCenterRecordModel.h"
#include "game/core/common/GroupItemStateModel.h"
#include "game/core/common/ObjectViewportMovement.h"
#include "game/core/common/SceneBgCanvas.h"
#include "game/core/common/SimpleClickGuide.h"
#include "game/core/common/UIFullScreenTransition.h"
#include "game/core/common/UIImageProgressBar.h"
#include "game/core/common/UISceneTransition.h"
#include "meta/Json.h"
#include "meta/Registry.h"
#include "meta/TypeBuilder.h"

namespace game {

void RegisterCommon(meta::Registry& registry) {
    // Only the model is entered; the record it holds, GameCenterRecordData, has no entry here and
    // is covered by the JSON mapping at the end.
    registry.Type<GameCenterRecordModel>();
    registry.Type<GameCenter>().Base<presentation::GameView>();
    // The model overrides the lock calls of this interface, so the entry names the interface
    // besides the class.
    registry.Type<GroupItemStateModel>().Implements<kit::IQuibLockStateModel>();
    registry.Type<ButtonStateControl>().Base<kit::QuibLockableStateControl>();
    registry.Type<SimpleClickGuide>().Base<eng::Behaviour>();
    registry.Type<AnimatorIdlePoseSwitcher>().Base<eng::Behaviour>();
    // The base is eng::StateBehaviour here, not the eng::Behaviour of the entries around it; a
    // stated base has to agree with the class's declaration.
    registry.Type<AnimatorStateEventDispatcher>().Base<eng::StateBehaviour>();
    registry.Type<AnimatorSpecialAnimData>();
    registry.Type<CinemaSwitchCameraSignal>();
    registry.Type<CinemaSwitchCameraEndedSignal>();
    registry.Type<CinemaSwitchControl>().Base<presentation::GameView>();
    registry.Type<CinemaSwitchModule>().Base<kit::QuibModuleBase>();
    // Carries two links, a base class from kit and a listener interface from kernel.
    registry.Type<GameBackButtonListenHelper>()
        .Base<kit::BackButtonListenHelper>()
        .Implements<kernel::IBackButtonListener>();
    registry.Type<ObjectViewportMovement>().Base<eng::Behaviour>();
    registry.Type<SceneBgCanvas>().Base<eng::Behaviour>();
    registry.Type<UIFullScreenTransition>().Base<eng::Behaviour>();
    registry.Type<UIImageProgressBar>().Base<eng::Behaviour>();
    registry.Type<UISceneTransition>().Base<kit::QuibSceneTransitionBase>();
    registry.Type<CameraFollow>().Base<eng::Behaviour>();
    // The four scene-flow signals are entered without a base, like the camera signals above; the
    // module that follows them states kit::QuibModuleBase.
    registry.Type<FTUEStartSceneFlowSignal>();
    registry.Type<FTUESceneFlowEndedSignal>();
    registry.Type<FTUEStartEndShowFlowSignal>();
    registry.Type<FTUEEndShowFlowEndedSignal>();
    registry.Type<FTUESceneFlowModule>().Base<kit::QuibModuleBase>();
}

}  // namespace game

// The JSON mappings of the records that the models and loaders read and write through header
// templates, for the files that use them without meta/Json.h (see meta/JsonMapping.h).
template struct meta::JsonMappingOf<game::GameCenterRecordData>;

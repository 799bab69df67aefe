#include "game/RegisterGame.h"

#include "game/core/FTUEDressupControl.h"
#include "game/core/GameAudioData.h"
#include "game/core/GameBackView.h"
#include "game/core/GameFixIphoneXTip.h"
#include "game/core/GameGenericSceneBase.h"
#include "game/core/GameGlobalData.h"
#include "game/core/GameRecordStateModel.h"
#include "game/core/GameRoleModule.h"
#include "game/core/GameSoundButton.h"
#include "game/core/GameStartLoadingEffect.h"
#include "game/core/GameStartModule.h"
#include "game/core/GameStartup.h"
#include "game/core/RoleSnapshotInfo.h"
#include "game/core/RoleSnapshoter.h"
#include "game/core/StylingProgressModule.h"
#include "game/core/StylingProgressSignals.h"
#include "game/core/common/AnimatorIdlePoseSwitcher.h"
#include "game/core/common/AnimatorSpecialAnimData.h"
#include "game/core/common/AnimatorStateEventDispatcher.h"
#include "game/core/common/ButtonStateControl.h"
#include "game/core/common/CinemaSwitchControl.h"
#include "game/core/common/CinemaSwitchModule.h"
#include "game/core/common/CinemaSwitchSignals.h"
#include "game/core/common/GameBackButtonListenHelper.h"
#include "game/core/common/GameCenter.h"
#include "game/core/common/GameCenterRecordModel.h"
#include "game/core/common/GroupItemStateModel.h"
#include "game/core/common/ObjectViewportMovement.h"
#include "game/core/common/SceneBgCanvas.h"
#include "game/core/common/SimpleClickGuide.h"
#include "game/core/common/UIFullScreenTransition.h"
#include "game/core/common/UIImageProgressBar.h"
#include "game/core/common/UISceneTransition.h"
#include "game/core/map/MapStylingCompleteButton.h"
#include "game/core/map/MapStylingModuleBase.h"
#include "game/core/rules/GLDControl.h"
#include "game/core/rules/GLDModule.h"
#include "game/core/rules/GLDNotificationCommand.h"
#include "game/core/rules/GLDStateModel.h"
#include "game/styling/RegisterStyling.h"
#include "meta/Registry.h"
#include "meta/TypeBuilder.h"

namespace game {

void RegisterGame(meta::Registry& registry) {
    registry.Type<GameStartup>().Base<eng::Behaviour>();
    registry.Type<GameStartLoadingEffect>().Base<eng::Behaviour>();
    registry.Type<GameStartModule>().Base<kit::QuibStartModule>();
    registry.Type<GameGenericSceneBase>()
        .Base<kit::QuibGenericSceneBase>()
        .Implements<kernel::IBackButtonListener>();
    registry.Type<GameBackView>()
        .Base<presentation::GameView>()
        .Implements<kernel::IBackButtonListener>();
    registry.Type<GLDControl>().Base<presentation::GameView>();
    registry.Type<GLDModule>().Base<kit::QuibModuleBase>();
    registry.Type<GLDStateModel>();
    registry.Type<GLDNotificationCommand>();
    registry.Type<GameCenterRecordModel>();
    registry.Type<GameCenter>().Base<presentation::GameView>();
    registry.Type<GroupItemStateModel>().Implements<kit::IQuibLockStateModel>();
    registry.Type<ButtonStateControl>().Base<kit::QuibLockableStateControl>();
    registry.Type<SimpleClickGuide>().Base<eng::Behaviour>();

    registry.Type<AnimatorIdlePoseSwitcher>().Base<eng::Behaviour>();
    registry.Type<AnimatorStateEventDispatcher>().Base<eng::StateBehaviour>();
    registry.Type<AnimatorSpecialAnimData>();
    registry.Type<CinemaSwitchCameraSignal>();
    registry.Type<CinemaSwitchCameraEndedSignal>();
    registry.Type<CinemaSwitchControl>().Base<presentation::GameView>();
    registry.Type<CinemaSwitchModule>().Base<kit::QuibModuleBase>();
    registry.Type<GameBackButtonListenHelper>()
        .Base<kit::BackButtonListenHelper>()
        .Implements<kernel::IBackButtonListener>();
    registry.Type<ObjectViewportMovement>().Base<eng::Behaviour>();
    registry.Type<SceneBgCanvas>().Base<eng::Behaviour>();
    registry.Type<UIFullScreenTransition>().Base<eng::Behaviour>();
    registry.Type<UIImageProgressBar>().Base<eng::Behaviour>();
    registry.Type<UISceneTransition>().Base<kit::QuibSceneTransitionBase>();

    registry.Type<GameRoleData>().Implements<data::IStateData>();
    registry.Type<GameRoleModule>();
    registry.Type<GameRecordData>().Implements<data::IStateData>();
    registry.Type<GameRecordStateModel>().Implements<kernel::IGameRecordStore>();
    registry.Type<GameGlobalData>().Base<kit::QuibGlobalData>();
    registry.Type<GameAudioData>().Implements<kit::IQuibAudioData>();
    registry.Type<GameSoundButton>().Base<kit::QuibUINormalButton>();
    registry.Type<GameFixIphoneXTip>().Base<eng::Behaviour>();
    registry.Type<RoleSnapshoter>().Base<eng::DataAsset>();
    registry.Type<RoleSnapshotInfo>().Base<eng::DataAsset>();

    // Styling progress, the map's styling pieces and the styling activities.
    registry.Type<StylingProgressInitSignal>();
    registry.Type<StylingProgressAddStepSignal>();
    registry.Type<StylingProgresssReachSignal>();
    registry.Type<StylingProgresssCompletedSignal>();
    registry.Type<StylingProgresssCleanSignal>();
    registry.Type<StylingProgressModule>().Base<kit::QuibModuleBase>();
    registry.Type<MapStylingModuleBase>().Base<kit::QuibModuleBase>();
    registry.Type<MapStylingCompleteButton>().Base<presentation::GameView>();
    registry.Type<FTUEDressupControl>().Base<presentation::GameView>();
    RegisterStyling(registry);
}

}  // namespace game

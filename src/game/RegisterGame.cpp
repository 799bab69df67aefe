#include "game/RegisterGame.h"

#include "game/core/GameAudioData.h"
#include "game/core/GameFixIphoneXTip.h"
#include "game/core/GameGlobalData.h"
#include "game/core/GameRecordStateModel.h"
#include "game/core/GameRoleModule.h"
#include "game/core/GameSoundButton.h"
#include "game/core/RoleSnapshotInfo.h"
#include "game/core/RoleSnapshoter.h"
#include "game/core/rules/GLDControl.h"
#include "game/core/rules/GLDModule.h"
#include "game/core/rules/GLDNotificationCommand.h"
#include "game/core/rules/GLDStateModel.h"
#include "meta/Registry.h"
#include "meta/TypeBuilder.h"

namespace game {

void RegisterGame(meta::Registry& registry) {
    registry.Type<GLDControl>().Base<presentation::GameView>();
    registry.Type<GLDModule>().Base<kit::QuibModuleBase>();
    registry.Type<GLDStateModel>();
    registry.Type<GLDNotificationCommand>();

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
}

}  // namespace game

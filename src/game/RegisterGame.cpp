#include "game/RegisterGame.h"

#include "game/core/common/ButtonStateControl.h"
#include "game/core/common/GameCenter.h"
#include "game/core/common/GameCenterRecordModel.h"
#include "game/core/common/GroupItemStateModel.h"
#include "game/core/common/SimpleClickGuide.h"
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
    registry.Type<GameCenterRecordModel>();
    registry.Type<GameCenter>().Base<presentation::GameView>();
    registry.Type<GroupItemStateModel>().Implements<kit::IQuibLockStateModel>();
    registry.Type<ButtonStateControl>().Base<kit::QuibLockableStateControl>();
    registry.Type<SimpleClickGuide>().Base<eng::Behaviour>();
}

}  // namespace game

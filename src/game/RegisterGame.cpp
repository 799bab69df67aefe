#include "game/RegisterGame.h"

#include "game/core/GameRoleModule.h"
#include "game/core/GameSoundButton.h"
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
    registry.Type<GameSoundButton>().Base<kit::QuibUINormalButton>();
}

}  // namespace game

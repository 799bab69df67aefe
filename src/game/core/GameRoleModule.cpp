#include "game/core/GameRoleModule.h"

namespace game {

void GameRoleModule::Init() {
    StateModel::Init();
    if (_data.Init()) (void)SaveState();
}

}  // namespace game

#include "game/core/GameRoleModule.h"

#include "data/models/StateReadInPart.h"
#include "engine/Console.h"

namespace game {

namespace {
constexpr int32_t kRoleLooks = 4;
}

void GameRoleModule::Init() {
    StateModel::Init();
    const data::StatePartRead read = data::ReadStateInPart(*_gameDB, _data);
    if (_data.curRoleIndex < 0 || _data.curRoleIndex >= kRoleLooks) {
        eng::Console::LogWarning("GameRoleModule->Init: curRoleIndex [" +
                                 std::to_string(_data.curRoleIndex) + "] is no look, 0 is used");
        _data.curRoleIndex = 0;
    }
    // Repaired in memory only: the stored text stays until the player's next real change.
    if (_data.inited) _data.makeUpData.Normalise("GameRoleModule->Init");
    // A row that cannot be read is still the player's: no first-start values go over it.
    if (read == data::StatePartRead::Unreadable) return;
    if (_data.Init()) (void)SaveState();
}

}  // namespace game

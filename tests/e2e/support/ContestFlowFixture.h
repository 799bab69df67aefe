#pragma once
// The game booted over a copy of the shipped content into the shipped contest scene, its show at
// the competitors board. Every write of a saved state is recorded by a trigger in the player's
// database, and the engine's random draws are seeded.
#include <string>

#include "ContestSceneFixture.h"
#include "game/contest/scene/ContestSceneManager.h"
#include "game/contest/show/ContestData.h"
#include "game/core/GameRoleModule.h"
#include "game/core/rules/GLDControl.h"

namespace game::test {

class ContestFlowFixture : public e2e::ContestSceneFixture {
protected:
    ContestFlowFixture() = default;
    ~ContestFlowFixture() override;

    // Boots and enters the contest scene; false when its show does not reach the board.
    [[nodiscard]] bool BootIntoShow();

    static ContestSceneManager* Manager();
    static GameRoleModule& Role();
    static GLDControl& Rules();
    static ContestData& Data();
    // The writes of that saved state since the show started.
    int Writes(const char* stateId) const;
    std::string Saved(const char* stateId) const;
    void ExecSql(const std::string& sql) const;
};

}  // namespace game::test

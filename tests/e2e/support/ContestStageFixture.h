#pragma once
// The game booted into a test contest scene that nests the shipped stage ("contest_stage") beside
// a UI canvas, standing in for the scene flow: the scene module binds the show's data, the
// gymnast is the start's main role, the rules engine runs over the shipped configurations, and
// every contest step dispatched is recorded. The engine's random draws are seeded.
#include <string>
#include <vector>

#include "ContestSceneFixture.h"
#include "engine/SceneObject.h"
#include "game/contest/show/ContestData.h"
#include "game/contest/show/ContestSceneStep.h"
#include "game/core/GameRoleModule.h"
#include "game/core/rules/GLDControl.h"
#include "kit/role/QuibRoleControl.h"

namespace game::test {

class ContestStageFixture : public e2e::ContestSceneFixture {
protected:
    ContestStageFixture();
    ~ContestStageFixture() override;

    // Boots and enters the contest scene; false when it does not come up.
    [[nodiscard]] bool BootIntoContest();

    static GameRoleModule& Role();
    static GLDControl& Rules();
    static ContestData& Data();
    static role::QuibRoleEntity* Gymnast();
    static eng::SceneObject* Canvas();
    static eng::SceneObject* Stage();
    // The count of console lines of that kind containing the text.
    int Lines(eng::LogKind kind, const std::string& text) const;

    std::vector<ContestSceneStep> steps;
};

}  // namespace game::test

#pragma once
// The shipped game booted to its title over a copy of the shipped content, with a map scene
// stand-in unless told otherwise, the first-time steps completed and a seeded
// random source, ready to enter the styling scene ids. Every save of the rules state is counted
// by a trigger in the player's database.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "engine/test/ConsoleCapture.h"
#include "engine/test/TempFolder.h"
#include "engine/test/TestContent.h"
#include "engine/test/TestEngine.h"
#include "foundation/test/LogCapture.h"
#include "game/core/rules/GLDControl.h"
#include "game/styling/scene/StylingSceneManager.h"
#include "game/styling/scene/StylingStepUnit.h"
#include "kit/base/KitTypes.h"
#include "kit/role/QuibRoleEntity.h"

namespace game::test {

class StylingFixture : public ::testing::Test {
protected:
    // Without `mapStandIn` the shipped map is entered.
    explicit StylingFixture(bool mapStandIn = true);
    ~StylingFixture() override;

    // Starts the game and runs to the title; the first-time steps are completed unless told.
    void Boot(bool completeFirstTimeSteps = true);
    // Enters the scene id and runs until its switch has finished.
    void Enter(kit::QuibSceneID id);
    bool InScene(std::string_view name) const;
    [[nodiscard]] bool Tap(const eng::SceneObject* object);

    StylingSceneManager* Manager() const;
    StylingStepUnit* Steps() const;
    // Collects every star of the bar, a tap on the top one and a drag across the rest, and runs
    // until the bar is full.
    void CollectStars(size_t stars);
    GLDControl& Rules() const;
    role::QuibRoleEntity* Gymnast() const;
    // Saves of "gameGLDState" since Boot.
    int RulesSaves() const;
    std::string SavedRules() const { return SavedState("gameGLDState"); }
    // The stored text of a saved state ("GameRoleData"), empty without one.
    std::string SavedState(const char* stateId) const;
    // Runs SQL on the player's database.
    void ExecSql(const char* sql) const;

    foundation::test::LoggerSandbox sandbox;
    eng::test::ConsoleCapture console;
    eng::test::TestContent content;
    eng::test::TempFolder data;
    std::unique_ptr<eng::test::TestEngine> engine;
};

}  // namespace game::test

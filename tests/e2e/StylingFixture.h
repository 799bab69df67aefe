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
    GLDControl& Rules() const;
    role::QuibRoleEntity* Gymnast() const;
    // Saves of "gameGLDState" since Boot.
    int RulesSaves() const;
    std::string SavedRules() const;

    foundation::test::LoggerSandbox sandbox;
    eng::test::ConsoleCapture console;
    eng::test::TestContent content;
    eng::test::TempFolder data;
    std::unique_ptr<eng::test::TestEngine> engine;
};

}  // namespace game::test

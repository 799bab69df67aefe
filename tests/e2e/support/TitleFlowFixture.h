#pragma once
// The title scene and the first run over a copy of the shipped content and a fresh data folder:
// a run booted to the inited title with the shipped age gate answered (or its requests counted
// by a stand-in), the title's buttons clicked, the guided move traced as the player traces its
// shapes, and role select opened.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/World.h"
#include "engine/test/ConsoleCapture.h"
#include "engine/test/TempFolder.h"
#include "engine/test/TestContent.h"
#include "engine/test/TestEngine.h"
#include "foundation/test/LogCapture.h"
#include "game/core/GameRoleModule.h"
#include "game/core/flows/CoverPageSceneManager.h"
#include "game/core/flows/RoleSelectPopupControl.h"
#include "game/core/rules/GLDFTUEUnit.h"
#include "game/intro/IntroDanceControl.h"
#include "kernel/interfaces/IGcGpgsService.h"
#include "kit/base/QuibUIButtonIDProperty.h"
#include "kit/role/QuibRoleEntity.h"

namespace e2e {

// The games service behind the age gate, counting the title's requests, for the tests that
// count them (the others answer the shipped gate).
class StandInGamesService final : public kernel::IGcGpgsService {
public:
    int ageGates = 0;
    void ShowAgeGatePopup() override { ++ageGates; }
    bool AgeGateAgeSelected() const override { return false; }
    void SetAgeGateAge(int32_t, bool) override {}
    bool IsGcGpgsAllowed() const override { return false; }
    void ShowLeaderboard() override {}
    void ShowAchievements() override {}
    void SetLeaderboardScoreByName(const std::string&, int32_t) override {}
    void SetAchievementProgressByName(const std::string&, int32_t) override {}
};

class TitleFlow : public ::testing::Test {
protected:
    TitleFlow();
    ~TitleFlow() override;

    // The guided move: at each prompt the game freezes and the player traces the shape the finger
    // shows ("l" for the first prompt, "z" for the second); the move then plays to its end.
    void TraceTheMove();
    game::IntroDanceControl* WaitForDance();
    bool RunUntilFrozen();
    void Trace(const char* shape);

    // A later run (both steps done) whose replay button loads the scene "Intro".
    void Replay();
    // The same, its guided move traced.
    void ReplayToTheCinematic();

    // A new run, until the title has inited and the shipped gate is answered.
    void Boot();
    // The shipped gate opens once the title has started, while no age is stored: the player
    // skips it.
    void AnswerAgeGate();
    // The title's requests go to the counting stand-in.
    void CountGateRequests() { kernel::IGcGpgsService::Install(&games); }
    void Restart();
    game::CoverPageSceneManager* Title() const { return Find<game::CoverPageSceneManager>(); }
    template <class T>
    static T* Find() {
        return eng::World::Current().FindObjectOfType<T>();
    }
    static void Click(kit::QuibUIButtonIDProperty id);
    static game::GLDFTUEUnit& Steps();
    static role::QuibRoleEntity* Gymnast();
    static game::GameRoleModule& RoleRecord();
    game::RoleSelectPopupControl* OpenRoleSelect();
    game::RoleSelectPopupControl* WaitForRoleSelect();
    bool RunUntilMapEntered(int frames = 900);

    StandInGamesService games;
    bool gateAnswered = false;
    foundation::test::LoggerSandbox sandbox;
    eng::test::ConsoleCapture console;
    eng::test::TestContent content;
    eng::test::TempFolder data;
    std::unique_ptr<eng::test::TestEngine> engine;
};

}  // namespace e2e

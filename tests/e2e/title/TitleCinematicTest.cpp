// The opening cinematic after the guided move, and the way on to the map: the back key at the
// phone tap, a run without a current role and a shot without a clip of the gymnast.
#include <gtest/gtest.h>

#include "e2e/support/TitleFlowFixture.h"
#include "engine/App.h"
#include "engine/SceneManager.h"
#include "game/intro/IntroControl.h"
#include "kit/core/QuibRoot.h"
#include "kit/role/QuibRoleControl.h"

namespace e2e {
namespace {

using game::GLDFTUEStepId;

TEST_F(TitleFlow, TheBackKeyAtThePhoneTapLeavesTheRestUndone) {
    ASSERT_NO_FATAL_FAILURE(ReplayToTheCinematic());
    // Shots 1 and 2 last 4.5 s; the tap comes 0.5 s later.
    engine->RunFrames(150);
    game::IntroControl* intro = Find<game::IntroControl>();
    ASSERT_NE(intro, nullptr);
    EXPECT_EQ(intro->PhoneText(), nullptr);
    engine->PressBack();
    ASSERT_TRUE(engine->RunUntil([] { return !eng::SceneManager::GetSceneByName("Intro"); }, 60));
    engine->RunFrames(120);
    EXPECT_FALSE(eng::App::QuitRequested()) << "outside the first run the title stays";
    EXPECT_FALSE(console.Contains("contest/player_sms_sound"));
    EXPECT_FALSE(console.Contains("EnterScene is Map"));
}

TEST_F(TitleFlow, WithoutACurrentRoleTheCinematicRunsWithoutHerWithOneError) {
    Boot();
    kit::QuibRoot::GetInstance<role::QuibRoleControl>()->SetCurRole(nullptr);
    Steps().CompleteStep(GLDFTUEStepId::RoleSelect);
    Click(kit::QuibUIButtonID::CoverPage_Start);
    ASSERT_TRUE(RunUntilMapEntered());
    EXPECT_EQ(console.Count("IntroControl->PlayIntro: there is no current role"), 1);
    EXPECT_FALSE(console.Contains("index = ")) << "the move completes at once, unplayed";
    EXPECT_TRUE(console.Contains("complete"));
    EXPECT_TRUE(Steps().IsStepCompleted(GLDFTUEStepId::Intro));
    EXPECT_EQ(console.Count(eng::LogKind::Exception), 0);
}

TEST_F(TitleFlow, AShotWithoutAClipOfTheGymnastPassesAtOnce) {
    content.Write("Resources/intro_player_animator.ctrl.json",
                  R"({"defaultState": "empty", "states": [
                      {"name": "empty", "clip": {"asset": "intro/empty"}},
                      {"name": "intro_01", "clip": {"asset": "intro/intro_01"}},
                      {"name": "intro_02", "clip": {"asset": "intro/intro_02"}},
                      {"name": "intro_02_click", "clip": {"asset": "intro/intro_02_click"}}]})");
    ASSERT_NO_FATAL_FAILURE(ReplayToTheCinematic());
    // Shots 1 and 2 with the phone take 8 s; shot 3 has no clip of hers.
    engine->RunSeconds(7.5f);
    EXPECT_FALSE(console.Contains("EnterScene is Map"));
    ASSERT_TRUE(RunUntilMapEntered(30));
}

}  // namespace
}  // namespace e2e

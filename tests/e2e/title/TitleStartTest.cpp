// The title scene over the shipped content and a fresh data folder: the loading bar and the age
// gate, the start button, a first run that picks a look, plays the cinematic and enters the map,
// and a second run; a return to the title and a scene change from it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "app/Game.h"
#include "e2e/support/GameBoot.h"
#include "e2e/support/TitleFlowFixture.h"
#include "e2e/support/TransitionWatch.h"
#include "engine/SceneManager.h"
#include "engine/World.h"
#include "game/core/GameStartLoadingEffect.h"
#include "game/core/flows/IntroEntranceButton.h"
#include "kit/agegate/GameAgeGateManagerView.h"
#include "kit/core/QuibRoot.h"
#include "kit/main/QuibMainController.h"
#include "publishing/yoxa/YoxaTypes.h"

namespace e2e {
namespace {

using game::GLDFTUEStepId;

TEST_F(TitleFlow, AStartDuringTheBarIsIgnoredAndTheAgeGateComesAfterIt) {
    CountGateRequests();
    engine = std::make_unique<eng::test::TestEngine>(BootOptions(content.Path(), data.Path()));
    app::StartGame();
    ASSERT_TRUE(engine->RunUntil([this] { return Title() != nullptr; }, 600));
    engine->RunFrames(3);
    ASSERT_FALSE(Title()->IsInited()) << "the bar is filling";
    Click(kit::QuibUIButtonID::CoverPage_Start);
    EXPECT_EQ(games.ageGates, 0) << "no gate before the bar has filled";
    ASSERT_TRUE(engine->RunUntil([this] { return Title()->IsInited(); }, 200));
    EXPECT_EQ(games.ageGates, 1);
    engine->RunFrames(30);
    EXPECT_EQ(Find<game::RoleSelectPopupControl>(), nullptr) << "the early press did nothing";
    EXPECT_EQ(eng::World::Current().FindObjectOfType<game::GameStartLoadingEffect>(), nullptr)
        << "the bar is gone";
}

TEST_F(TitleFlow, TheFirstRunPicksALookPlaysTheCinematicAndEntersTheMapOnce) {
    Boot();
    EXPECT_TRUE(gateAnswered);
    int sessions = 0;
    kit::QuibRoot::GetInstance<publishing::YoxaSessionStartSignal>()->AddListener(
        [&sessions] { ++sessions; });
    ASSERT_TRUE(Title()->FTUEInProgress());
    EXPECT_FALSE(Find<game::IntroEntranceButton>()) << "no replay before the cinematic is seen";

    Click(kit::QuibUIButtonID::CoverPage_Start);
    Click(kit::QuibUIButtonID::CoverPage_Start);
    game::RoleSelectPopupControl* popup = WaitForRoleSelect();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(console.Contains("当前人物名字是：" + RoleRecord().RoleName()));
    EXPECT_EQ(sessions, 0) << "never before role select";
    Click("character2");
    ASSERT_TRUE(engine->RunUntil([] { return eng::SceneManager::GetSceneByName("Intro"); }, 120));
    EXPECT_TRUE(Steps().IsStepCompleted(GLDFTUEStepId::RoleSelect));
    EXPECT_FALSE(Steps().IsStepCompleted(GLDFTUEStepId::Intro));
    EXPECT_EQ(RoleRecord().CurRoleIndex(), 1);

    ASSERT_NO_FATAL_FAILURE(TraceTheMove());
    EXPECT_TRUE(console.Contains("complete"));
    ASSERT_TRUE(RunUntilMapEntered());
    EXPECT_TRUE(Steps().IsStepCompleted(GLDFTUEStepId::Intro));
    EXPECT_EQ(eng::SceneManager::GetSceneByName("Intro"), nullptr) << "the cinematic is unloaded";
    EXPECT_EQ(sessions, 1);
    for (const char* sound :
         {"contest/player_land", "contest/player_look_phone", "contest/player_pick_up_phone",
          "contest/player_tap_phone", "contest/player_sms_sound", "contest/player_narration_yeah",
          "contest/sms_massage_sfx"})
        EXPECT_FALSE(console.Contains(std::string("[") + sound + "] is missing")) << sound;
    EXPECT_EQ(console.Count(eng::LogKind::Exception), 0);

    // A second run: no age gate, no role select, the replay button shows, and its cinematic
    // leads to the map.
    Restart();
    EXPECT_FALSE(gateAnswered);
    engine->RunFrames(30);
    EXPECT_EQ(Find<kit::GameAgeGateManagerView>(), nullptr);
    ASSERT_FALSE(Title()->FTUEInProgress());
    ASSERT_NE(Find<game::IntroEntranceButton>(), nullptr);
    Click(kit::QuibUIButtonID::CoverPage_Intro);
    ASSERT_TRUE(engine->RunUntil([] { return eng::SceneManager::GetSceneByName("Intro"); }, 30));
    EXPECT_EQ(Find<game::RoleSelectPopupControl>(), nullptr);
    console.Clear();
    ASSERT_NO_FATAL_FAILURE(TraceTheMove());
    ASSERT_TRUE(RunUntilMapEntered());
}

TEST_F(TitleFlow, ReturningToTheTitleSkipsTheBarAndAsksForTheGateAtOnce) {
    CountGateRequests();
    Boot();
    ASSERT_EQ(games.ageGates, 1);
    ASSERT_TRUE(kit::QuibMainController::EnterScene(kit::QuibSceneID::CoverPage));
    // Read empty once the old title is gone (a new one may take its address).
    const eng::Ref<game::CoverPageSceneManager> first = Title();
    ASSERT_TRUE(
        engine->RunUntil([this, &first] { return !first && Title() && Title()->IsInited(); }, 400));
    EXPECT_EQ(games.ageGates, 2);
    EXPECT_EQ(Find<game::GameStartLoadingEffect>(), nullptr) << "no bar";
}

TEST_F(TitleFlow, ASceneChangeShowsTheLoadingPanelItsBarStoppingMidway) {
    Boot();
    const e2e::TransitionWatch* transitions = e2e::TransitionWatch::Start();
    for (int change = 0; change < 2; ++change) {
        SCOPED_TRACE(change);
        ASSERT_TRUE(kit::QuibMainController::EnterScene(kit::QuibSceneID::CoverPage));
        ASSERT_TRUE(engine->RunUntil(
            [&] {
                return transitions->Panels().size() == size_t(change + 1) &&
                       transitions->Panels().back().gone && Title() && Title()->IsInited();
            },
            600));
        e2e::ExpectStoppedMidway(transitions->Panels().back());
    }
    EXPECT_FALSE(console.Contains("Transition")) << "no transition error";
    EXPECT_EQ(console.Count("EnterScene is CoverPage"), 2);
}

TEST_F(TitleFlow, WithoutBarOrEntitiesPlayBeginsAtOnceAndTheSessionSignalComesOnceARun) {
    // The title without its bar and without elements to hide; the first-time flow skipped.
    const std::filesystem::path scene = content.Path() / "Scenes/CoverPage.scene.json";
    std::ifstream in(scene);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const size_t from = text.find(R"("_entities")");
    const std::string bar = R"("loading#game::GameStartLoadingEffect"})";
    const size_t to = text.find(bar, from) + bar.size();
    text.replace(from, to - from, R"("BackSceneID": 0)");
    content.Write("Scenes/CoverPage.scene.json", text);
    // Without the map in the build the title stays when the map is asked for.
    content.Write("build.json",
                  R"({"scenes": ["Startup", "Bootstrap", "CoverPage", "Empty", "Intro"]})");
    CountGateRequests();
    Boot();
    EXPECT_EQ(games.ageGates, 1);
    Steps().SetIsSkiped(true);
    Restart();
    EXPECT_FALSE(Title()->FTUEInProgress()) << "skipped counts every step as done";
    int sessions = 0;
    kit::QuibRoot::GetInstance<publishing::YoxaSessionStartSignal>()->AddListener(
        [&sessions] { ++sessions; });
    Click(kit::QuibUIButtonID::CoverPage_Start);
    engine->RunFrames(2);
    EXPECT_TRUE(console.Contains("EnterScene is Map")) << "a wait of 0 s";
    EXPECT_EQ(Find<game::RoleSelectPopupControl>(), nullptr);
    EXPECT_EQ(sessions, 1);

    // The map is not in this build, so the title stays; a replay ends on the map again.
    console.Clear();
    Click(kit::QuibUIButtonID::CoverPage_Intro);
    ASSERT_NO_FATAL_FAILURE(TraceTheMove());
    ASSERT_TRUE(RunUntilMapEntered());
    EXPECT_EQ(sessions, 1) << "once a run";
}

}  // namespace
}  // namespace e2e

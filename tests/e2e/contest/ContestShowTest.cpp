// A whole show played by a scripted player in the shipped contest scene, entered through the
// kit's scene switch: the board skipped, a type picked, three moves dragged in, Go tapped, every
// prompted shape traced; the rules configuration decides the outcome.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "e2e/support/ContestFlowFixture.h"
#include "e2e/support/ContestShowPlayer.h"
#include "e2e/support/ResultPopups.h"
#include "engine/SceneManager.h"
#include "engine/TapPoint.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "game/contest/judging/ContestEliminationTip.h"
#include "game/contest/judging/ContestResultPopup.h"
#include "game/contest/judging/ContestTrophyPopup.h"
#include "game/contest/show/ContestSignals.h"
#include "game/core/rules/GLDLevelUnit.h"
#include "game/core/rules/GLDStateModel.h"
#include "kit/main/QuibMainController.h"

namespace game::test {
namespace {

using Step = ContestSceneStep;
// Tap puts this before its argument, so the paths in the tests start below UIRoot.
constexpr const char* kUI = "UICanvas/UIRoot/";

// The constructor writes the rules files before the test boots the game, so the rivals' stars and
// the votes are settled by the choice of fixture class. The save signal then reports each decided
// show into outcomes, which the tests wait on before looking at scenes, popups or records.
class ContestShow : public ContestFlowFixture {
protected:
    // `votesMultiplier`: the votes per bonus point, the random share fixed at 1; the shipped
    // votes when none.
    explicit ContestShow(const char* rivalStars = "[0, 0, 0]",
                         const char* votesMultiplier = nullptr) {
        content.Write("Resources/gld/contest_competitor_config.json", e2e::RivalStars(rivalStars));
        // Without a multiplier no file is written and the shipped votes stay in force.
        if (votesMultiplier) {
            content.Write("Resources/gld/contest_like_config.json",
                          std::string(R"({"BaseVotes": 100, "VotesMultiplier": )") +
                              votesMultiplier +
                              R"(, "VotesLevelIncrease": 0.1, "MinRandom": 1, "MaxRandom": 1})");
        }
        // Registered with this as the owner, the key by which the destructor removes it.
        ContestSignals::ContestSaveSingal().AddListener(
            [this](const bool& failed) {
                outcomes.push_back(failed);
                // Overwritten by each save, so after two shows it holds the time of the second.
                savedAt = eng::Time::GameTime();
            },
            this);
    }
    // The signal is reached through a static accessor and is not a member of the fixture, so a
    // listener left behind could write into a destroyed object.
    ~ContestShow() override { ContestSignals::ContestSaveSingal().RemoveListeners(this); }

    bool Tap(const std::string& path) { return engine->TapObject(kUI + path); }
    // No active scene counts as not being there, so a wait can poll this while scenes change.
    static bool InScene(const char* name) {
        eng::Scene* scene = eng::SceneManager::GetActiveScene();
        return scene && scene->Name() == name;
    }

    // From the board to the end of the dance; after BootIntoShow.
    void PlayTheShow() { player.PlayTheShow(*engine); }

    e2e::ContestShowPlayer player;
    // One entry for each save signal, in order; true means the show was lost.
    std::vector<bool> outcomes;
    float savedAt = 0;
};

TEST_F(ContestShow, AWinReturnsToTheMapThreeSecondsAfterTheBoard) {
    ASSERT_TRUE(BootIntoShow());
    ASSERT_NO_FATAL_FAILURE(PlayTheShow());
    // The outcome is awaited before the map, so savedAt is set by the time the difference below is
    // taken.
    ASSERT_TRUE(engine->RunUntil([this] { return !outcomes.empty(); }, 900));
    EXPECT_EQ(outcomes, std::vector<bool>{false});
    ASSERT_TRUE(engine->RunUntil([] { return InScene("Map"); }, 1500));
    // A lower bound only: the scene switch itself takes time on top of the wait.
    EXPECT_GE(eng::Time::GameTime() - savedAt, ContestSceneManager::kWinSeconds);
    // The slowed or halted time of a show must not carry over into the map.
    EXPECT_EQ(eng::Time::TimeScale(), 1);

    // The reload makes the checks below read the stored row and not what the show left in memory.
    ASSERT_TRUE(Role().Load());
    ASSERT_FALSE(Role().ReplayData().replayData.empty());
    const ContestReplayItemData& show = Role().ReplayData().replayData.back();
    EXPECT_EQ(show.type, ContestType::Flexibility);
    EXPECT_EQ(show.stepDataList.size(), 3u);
    // Fatal, because the path is used to open a file next.
    ASSERT_TRUE(show.HasPlainShotPath()) << show.shotPath;
    std::ifstream picture(ContestData::GetLoadPath(show.shotPath), std::ios::binary);
    // Filled with zero bytes, so a picture that cannot be opened or is too short fails the
    // comparison.
    std::string signature(8, '\0');
    picture.read(signature.data(), 8);
    EXPECT_EQ(signature, "\x89PNG\r\n\x1a\n") << "PNG data, whatever the name says";
    EXPECT_FALSE(Role().ContestSaveData().IsContestFailed());
    EXPECT_TRUE(Role().ContestSaveData().showRank);
}

// Rivals with four stars each beat the scripted player in the regular show. Votes decide the
// elimination that follows, and the multiplier handed down here settles which way: at 15, ten
// bonus points are worth 150 votes to the player.
class ContestShowLost : public ContestShow {
protected:
    explicit ContestShowLost(const char* votesMultiplier = "15")
        : ContestShow("[4, 4, 4]", votesMultiplier) {}

    // After the loss, until the elimination choice has shown its buttons.
    void WaitForTheChoice() {
        ASSERT_TRUE(engine->RunUntil(
            [] { return eng::World::Current().FindObjectOfType<ContestEliminationTip>(); }, 1500));
        // The popup object exists before its buttons can be tapped, so the tip gets time to bring
        // them in.
        engine->RunSeconds(1.2f);
    }
    // Another try: the scene again, an elimination show at its board.
    void AnotherTry() {
        ASSERT_TRUE(Tap("contest_elimination/Contest/ButtonContest"));
        // Manager() is tested first because it can be null while the scene is replaced.
        // Elimination mode tells the new show from the lost one, and touch must be on before the
        // scripted player starts tapping.
        ASSERT_TRUE(engine->RunUntil(
            [] {
                return Manager() && Manager()->m_CurStep == Step::Competitor &&
                       kit::QuibMainController::TouchEnable() && Data().IsEliminationMode();
            },
            900));
    }
    // After the loss: another try, and the elimination show played to its result.
    void PlayTheElimination() {
        // A fatal assertion in a helper returns from that helper only. The wrapper passes the stop
        // on, so no later step runs on a scene that was not reached.
        ASSERT_NO_FATAL_FAILURE(WaitForTheChoice());
        ASSERT_NO_FATAL_FAILURE(AnotherTry());
        ASSERT_NO_FATAL_FAILURE(PlayTheShow());
        // The lost regular show is the first entry, so the elimination's result is the second.
        ASSERT_TRUE(engine->RunUntil([this] { return outcomes.size() == 2; }, 1500));
    }
};

// Votes that fall with the bonus points: the player, with stars from the lost show, has fewer.
class ContestShowLostTwice : public ContestShowLost {
protected:
    // With the sign turned, the same ten bonus points cost 150 votes, so playing well loses the
    // elimination.
    ContestShowLostTwice() : ContestShowLost("-15") {}
};

TEST_F(ContestShowLost, ALossOffersTheEliminationChoiceAndAnotherTryIsAnEliminationShow) {
    ASSERT_TRUE(BootIntoShow());
    ASSERT_NO_FATAL_FAILURE(PlayTheShow());
    ASSERT_NO_FATAL_FAILURE(WaitForTheChoice());
    EXPECT_EQ(outcomes, std::vector<bool>{true});
    EXPECT_FALSE(Manager()->m_ContestCompetitor) << "the lost board has removed itself";
    ASSERT_TRUE(Role().Load());
    EXPECT_TRUE(Role().ContestSaveData().IsContestFailed());
    // The mode stays None until the player chooses; another try sets it to Contest, as checked at
    // the end, and the photo button sets it to Photo.
    EXPECT_EQ(Role().ContestSaveData().contestMode, ContestMode::None);
    EXPECT_EQ(Role().ReplayData().replayData.size(), 1u) << "a lost show is saved too";
    ASSERT_NO_FATAL_FAILURE(AnotherTry());
    EXPECT_EQ(Role().ContestSaveData().contestMode, ContestMode::Contest);
}

TEST_F(ContestShowLost, ALossSettledByThePhotoContestLeavesForTheMap) {
    ASSERT_TRUE(BootIntoShow());
    ASSERT_NO_FATAL_FAILURE(PlayTheShow());
    ASSERT_NO_FATAL_FAILURE(WaitForTheChoice());
    ASSERT_TRUE(Tap("contest_elimination/Photo/ButtonPhoto"));
    // Both values are checked right after the tap, before any wait, so they have to be set by the
    // tap itself and not on arrival at the map.
    EXPECT_TRUE(Role().ContestGoPhoto) << "the map opens the photo entrance";
    EXPECT_EQ(Role().ContestSaveData().contestMode, ContestMode::Photo);
    ASSERT_TRUE(engine->RunUntil([] { return InScene("Map"); }, 900));
}

TEST_F(ContestShow, AWinAtLevelFifteenEndsWithTheTrophyAndTheNewSeason) {
    ASSERT_TRUE(BootIntoShow());
    (void)Rules().LevelUnit();
    // The place is moved after the level unit has been made and before the show is played, so the
    // show is decided at the last level of season 1 and its win has a trophy to give.
    Rules().StateModel().LevelRecordData().CurrLevel = {15, 1};
    Rules().StateModel().LevelRecordData().LastLevel = {14, 1};
    ASSERT_NO_FATAL_FAILURE(PlayTheShow());
    ASSERT_TRUE(engine->RunUntil(
        [] {
            // A popup can still be found while it is closing, so an open one is asked for.
            auto* popup = eng::World::Current().FindObjectOfType<ContestTrophyPopup>();
            return popup && !popup->IsClosed();
        },
        1500));
    EXPECT_EQ(outcomes, std::vector<bool>{false});
    EXPECT_EQ(Rules().LevelUnit().CurrLevelData(), (GLDLevelData{1, 2}));
    EXPECT_EQ(Role().TrophyData().GetCount(1), 1);
    // The trophy closes itself and opens the new season; closing that leaves for the map.
    ASSERT_NO_FATAL_FAILURE(
        e2e::CloseResultPopupIntoTheMap(*engine, ContestResultPopup::kNewSeasonPopup));
}

TEST_F(ContestShowLost, AnEliminationWonByVotesKeepsTheSeasonAndLeavesForTheMap) {
    ASSERT_TRUE(BootIntoShow());
    ASSERT_NO_FATAL_FAILURE(PlayTheShow());
    ASSERT_NO_FATAL_FAILURE(PlayTheElimination());
    EXPECT_EQ(outcomes, (std::vector<bool>{true, false}));
    ASSERT_TRUE(engine->RunUntil([] { return InScene("Map"); }, 1500));
    ASSERT_TRUE(Role().Load());
    EXPECT_FALSE(Role().ContestSaveData().IsContestFailed());
    EXPECT_TRUE(Role().ContestSaveData().contestFiled_first) << "the first-failure trial is over";
    // One step up for two shows: the lost one left the level alone and the elimination win raised
    // it. The season stays 1.
    EXPECT_EQ(Rules().LevelUnit().CurrLevelData(), (GLDLevelData{2, 1}));
    // The lost show and the won elimination are kept as separate entries.
    EXPECT_EQ(Role().ReplayData().replayData.size(), 2u);
}

TEST_F(ContestShowLostTwice, AnEliminationLostEndsTheSeasonWithGameOver) {
    ASSERT_TRUE(BootIntoShow());
    ASSERT_NO_FATAL_FAILURE(PlayTheShow());
    ASSERT_NO_FATAL_FAILURE(PlayTheElimination());
    EXPECT_EQ(outcomes, (std::vector<bool>{true, true}));
    ASSERT_NO_FATAL_FAILURE(
        e2e::CloseResultPopupIntoTheMap(*engine, ContestResultPopup::kGameOverPopup, [] {
            // Losing the elimination gives up the season, so the place goes to level 1 of season 2
            // and not back to level 1 of season 1.
            EXPECT_EQ(Rules().LevelUnit().CurrLevelData(), (GLDLevelData{1, 2})) << "a new season";
            EXPECT_FALSE(Role().ContestSaveData().IsContestFailed()) << "the progress starts again";
        }));
}

}  // namespace
}  // namespace game::test

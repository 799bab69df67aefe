// The contest's rules: traced shapes judged into judgements and stars, the bonus star, the rivals'
// stars and votes, the bonus counts' clean-ups, and the configuration it reads (the shipped one
// and none at all).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "engine/Random.h"
#include "engine/test/ConsoleCapture.h"
#include "engine/test/TestContent.h"
#include "game/RulesFixture.h"
#include "game/core/rules/GLDContestUnit.h"
#include "game/core/rules/GLDFTUEUnit.h"
#include "game/core/rules/GLDLevelUnit.h"
#include "game/core/rules/GLDStatisticsUnit.h"
#include "kit/records/QuibData.h"

namespace game::test {
namespace {

// Numbers picked so that each case reads plainly: judgements at 50 / 70 / 90, star groups from 11
// / 50 / 90, shape 2 adds 10, three level entries of different lengths.
constexpr const char* kGesture = R"({
  "PerformanceJudgeConfigDatas": [{"RangeMin": 0, "JudgeType": 0}, {"RangeMin": 50, "JudgeType": 1},
                                  {"RangeMin": 70, "JudgeType": 2}, {"RangeMin": 90, "JudgeType": 3}],
  "PerformanceGroupConfigDatas": [{"RangeMin": 0}, {"RangeMin": 11}, {"RangeMin": 50}, {"RangeMin": 90}],
  "LevelConfigDatas": [
    {"Level": 1, "PossibleGestures": [1, 2], "PerformanceStars": [0, 1, 2, 3]},
    {"Level": 2, "PossibleGestures": [3], "PerformanceStars": [1, 2]},
    {"Level": 3, "PossibleGestures": [4, 105], "PerformanceStars": [0, 2, 3, 4]}],
  "ShapeConfigDatas": [{"ShapeId": 1, "BonusFactor": 0}, {"ShapeId": 2, "BonusFactor": 10}]})";

// A rewarded video alone is worth 10 points (a sure bonus star); the move bonuses count per reach.
constexpr const char* kBonus = R"({"BonusPointConfigDatas": [
  {"BonusType": 2, "BonusPoints": 10, "OnlyFlag": true, "CleanType": 2},
  {"BonusType": 3, "BonusPoints": 1, "OnlyFlag": false, "CleanType": 1},
  {"BonusType": 4, "BonusPoints": 2, "OnlyFlag": false, "CleanType": 3}]})";

// Two entries only, so that a level past them (15 in a case below) has to fall back on the last
// one, {2, 3, 4}.
constexpr const char* kCompetitor = R"({"LevelConfigDatas": [
  {"Level": 1, "JudgeStars": [1, 2, 3]}, {"Level": 2, "JudgeStars": [2, 3, 4]}]})";

// No draw: votes = (level / 10 + 1) * (bonus points + last stars), 1.5 times at level 5.
constexpr const char* kVotes = R"({"BaseVotes": 0, "VotesMultiplier": 1, "VotesLevelIncrease": 0.1,
  "MinRandom": 1, "MaxRandom": 1})";

// Cyrwheel has no entry; Flexibility's second entry is never read.
constexpr const char* kMoves = R"({"MovesPerShow": 3, "TutorialMoves": 1, "ContestConfigDatas": [
  {"ContestType": 0, "UnlockLevel": 2, "LockConfigDatas": [{"LockType": 0}, {"LockType": 4, "UnlockLevel": 5}]},
  {"ContestType": 2, "UnlockLevel": 7},
  {"ContestType": 0, "UnlockLevel": 9}]})";

// Written before the engine first reads its resources; a test may replace a document before it
// first asks for the contest unit.
struct ContestContent {
    // With false nothing is written, which leaves the content folder without the five contest
    // documents.
    explicit ContestContent(bool withDocuments) {
        if (!withDocuments) return;
        Write("contest_move_config", kMoves);
        Write("contest_gesture_config", kGesture);
        Write("contest_bonus_config", kBonus);
        Write("contest_competitor_config", kCompetitor);
        Write("contest_like_config", kVotes);
    }
    // Replaces the whole document of that name. The contest unit reads its documents when it is
    // first asked for, so a write after the first Contest() of a run does not reach that run.
    void Write(const std::string& document, const char* json) const {
        content.Write("Resources/gld/" + document + ".json", json);
    }

    eng::test::TestContent content;
};

// The order of the bases matters: bases are built in the order they are listed, so ContestContent
// has created the folder and written the documents before RulesFixture receives content.Path().
// The other way round, the path would be read from a member not yet constructed.
class GLDContestUnitTest : protected ContestContent, public RulesFixture {
protected:
    explicit GLDContestUnitTest(bool withDocuments = true)
        : ContestContent(withDocuments), RulesFixture(content.Path()) {
        eng::Console::SetFilter(eng::Console::kAllKinds);  // the unit's lines are plain logs
        // A fixed seed makes the draws of each test repeatable.
        eng::Random::Seed(11);
    }

    // Asks the running rules for the unit each time instead of keeping a reference, because Stop()
    // ends the run and the next call must reach the unit of the new one.
    GLDContestUnit& Contest() { return Rules().ContestUnit(); }
    int Count(GLDStatisticsCountType type) { return Rules().StatisticsUnit().GetCount(type); }
    // A new run over no saved record.
    void Fresh() {
        // The run is ended before its row goes; the next Rules() then starts a new run that finds
        // no record. Deleting the row alone would leave the counts and completed steps in the
        // memory of the running rules.
        Stop();
        dbtest::Sql(files.Local(), "DELETE FROM state WHERE state_id = 'gameGLDState'");
    }
    // The writes of the rules record from now on, counted by the database itself.
    void CountSaves() const {
        // A record not yet in the table is inserted and a later save updates it, so both triggers
        // are needed to see each write. The WHEN clause leaves out the other rows of the state
        // table. The table is created plainly, so this can be called once per database.
        dbtest::Sql(files.Local(), R"(
            CREATE TABLE saves (n INTEGER);
            CREATE TRIGGER saved_update AFTER UPDATE ON state WHEN NEW.state_id = 'gameGLDState'
                BEGIN INSERT INTO saves VALUES (1); END;
            CREATE TRIGGER saved_insert AFTER INSERT ON state WHEN NEW.state_id = 'gameGLDState'
                BEGIN INSERT INTO saves VALUES (1); END;)");
    }
    int Saves() const {
        return std::stoi(dbtest::SqlText(files.Local(), "SELECT COUNT(*) FROM saves"));
    }
    // Shape 1 adds 0 in kGesture, so each number is judged just as given. The judgements pile up
    // in the unit until a show starts or completes.
    void Judge(const std::vector<int>& performances) {
        for (const int performance : performances)
            (void)Contest().CommitGesturePerformance(performance, 1);
    }
};

// Where the player stands in the first-time flow before judging: contest step not completed,
// contest step completed, or the whole flow skipped. Only Open turns a Perfect into a Good.
enum class FirstContest { Open, Done, Skipped };

// The score plus the shape's bonus is looked up twice: in the judge ranges for the judgement and
// in the star groups for the stars. For 85 with shape 2 the sum is 95, which is past 90 in both,
// so Perfect and 3 stars. Before the first contest only the judgement is lowered; the stars stay
// at 3.
TEST_F(GLDContestUnitTest, JudgesAShapeByItsScorePlusTheShapesBonus) {
    struct Case {
        const char* what;
        int performance;
        int shapeId;
        FirstContest first;
        GLDGestureJudgeType expected;
        // Part of the logged judge line. It carries the summed performance and the stars, which
        // the returned judgement alone does not show.
        const char* line;
    };
    const Case cases[] = {
        {"a plain score", 60, 1, FirstContest::Done, GLDGestureJudgeType::OK,
         "performance 60, gesture id 1, judge [Performance: 60, JudgeType: OK, Stars: 2]"},
        {"shape 2 adds its bonus", 85, 2, FirstContest::Done, GLDGestureJudgeType::Perfect,
         "performance 85, gesture id 2, judge [Performance: 95, JudgeType: Perfect, Stars: 3]"},
        {"shape 0 has no bonus", 85, 0, FirstContest::Done, GLDGestureJudgeType::Good,
         "judge [Performance: 85, JudgeType: Good, Stars: 2]"},
        {"a shape past the list has no bonus", 85, 3, FirstContest::Done, GLDGestureJudgeType::Good,
         "judge [Performance: 85, JudgeType: Good, Stars: 2]"},
        {"a negative shape has no bonus", 85, -1, FirstContest::Done, GLDGestureJudgeType::Good,
         "judge [Performance: 85, JudgeType: Good, Stars: 2]"},
        {"a Perfect before the first contest is a Good", 95, 1, FirstContest::Open,
         GLDGestureJudgeType::Good, "judge [Performance: 95, JudgeType: Good, Stars: 3]"},
        {"a shape bonus reaching Perfect before the first contest", 85, 2, FirstContest::Open,
         GLDGestureJudgeType::Good, "judge [Performance: 95, JudgeType: Good, Stars: 3]"},
        {"a Perfect after a skipped first-time flow", 95, 1, FirstContest::Skipped,
         GLDGestureJudgeType::Perfect, "judge [Performance: 95, JudgeType: Perfect, Stars: 3]"},
        {"the lowest score", 0, 1, FirstContest::Open, GLDGestureJudgeType::Wrong,
         "judge [Performance: 0, JudgeType: Wrong, Stars: 0]"},
    };
    for (const Case& c : cases) {
        // Without a new run, the contest step completed for the first cases would still be
        // completed in the Open cases, and their Perfect would no longer be lowered to Good.
        Fresh();
        if (c.first == FirstContest::Done) Rules().FTUEUnit().CompleteStep(GLDFTUEStepId::Contest);
        if (c.first == FirstContest::Skipped) Rules().FTUEUnit().SetIsSkiped(true);
        console.Clear();
        EXPECT_EQ(Contest().CommitGesturePerformance(c.performance, c.shapeId), c.expected)
            << c.what;
        EXPECT_TRUE(console.Contains(c.line)) << c.what;
        // Clearing the console before the commit makes this count cover one judgement only.
        EXPECT_EQ(console.Count("gesture judge : "), 1) << c.what;
    }
}

// The average drops its fraction before it picks a star group. 10 + 11 + 12 = 33, and 33 / 3 = 11
// reaches the group from 11, worth 1 star; 10 + 11 = 21, and 21 / 2 gives 10, which stays in the
// first group, worth 0. Rounding 10.5 up would give 1.
TEST_F(GLDContestUnitTest, PlayerStarsComeFromTheWholeNumberAverageAtTheLevel) {
    struct Case {
        const char* what;
        std::vector<int> performances;
        int level;
        int stars;
    };
    // 95 falls in the fourth group. Level 99 uses the third entry, [0, 2, 3, 4], and gets 4; level
    // 2 has only [1, 2], so the fourth group is held at its last count, 2.
    const Case cases[] = {
        {"nothing judged", {}, 1, 0},
        {"10, 11 and 12 average 11", {10, 11, 12}, 1, 1},
        {"10 and 11 average 10", {10, 11}, 1, 0},
        {"a level below 1 reads the first entry", {95}, 0, 3},
        {"a level past the entries reads the last", {95}, 99, 4},
        {"a group past the level's stars reads its last", {95}, 2, 2},
    };
    for (const Case& c : cases) {
        // Drops the judgements of the case before, which would otherwise enter this case's
        // average.
        Contest().StartShow();
        Judge(c.performances);
        EXPECT_EQ(Contest().GetPlayerJudgeStars(c.level), c.stars) << c.what;
    }
}

// Ten bonus points make the extra star certain and no points make it impossible, so the expected
// counts hold for whatever is drawn. At level 3 a 90 already gives 4 stars, and the bonus does not
// lift that to 5.
TEST_F(GLDContestUnitTest, TheBonusDrawAddsAStarOnlyBelowFourStars) {
    struct Case {
        const char* what;
        int level;
        int performance;  // -1: nothing judged
        bool rewardedVideo;
        int stars;
    };
    const Case cases[] = {
        {"nothing judged, no bonus", 1, -1, false, 0},
        {"three stars, no bonus", 1, 90, false, 3},
        {"nothing judged, 10 bonus points", 1, -1, true, 1},
        {"one star, 10 bonus points", 1, 11, true, 2},
        {"three stars, 10 bonus points", 1, 90, true, 4},
        {"four stars, 10 bonus points", 3, 90, true, 4},
    };
    for (const Case& c : cases) {
        // Bonus counts are part of the saved statistics, so a rewarded video of one case would
        // otherwise carry over into the next.
        Fresh();
        Rules().LevelUnit().SetCurrLevel(c.level);
        // Reached once for all twenty shows of the case: StartShow leaves this count alone, since
        // it is cleaned at completion only, and no show is completed here.
        if (c.rewardedVideo) Contest().ReachBonusFlag(GLDContestBonusType::UseRV);
        for (int draw = 0; draw < 20; ++draw) {  // the outcome never depends on the draw
            // Each draw starts from an empty list of judgements; the stars are then those of the
            // single performance judged below.
            Contest().StartShow();
            if (c.performance >= 0) Judge({c.performance});
            EXPECT_EQ(Contest().GenerateShowJudgeResult().PlayerStars, c.stars)
                << c.what << ", draw " << draw;
        }
        // Generating the result also stores the player's stars, bonus star included, as the last
        // stars. The votes are worked out from that stored value.
        EXPECT_EQ(Rules().StatisticsUnit().GetValue(GLDStatisticsValueType::ContestLastStars),
                  c.stars)
            << c.what;
    }
}

// Nothing is judged and no bonus is reached, so the player stays at 0 and only the rivals' stars
// change with the level.
TEST_F(GLDContestUnitTest, RivalStarsFollowTheLevelAndTheResultReadsAsText) {
    struct Case {
        const char* what;
        int level;
        std::vector<int32_t> rivals;
        const char* line;
    };
    const Case cases[] = {
        {"level 1", 1, {1, 2, 3}, "JUDGE RESULT: PlayerStars: 0, AiStars: { 1, 2, 3}"},
        {"level 2", 2, {2, 3, 4}, "JUDGE RESULT: PlayerStars: 0, AiStars: { 2, 3, 4}"},
        {"level 15 reads the last entry", 15, {2, 3, 4}, "AiStars: { 2, 3, 4}"},
    };
    for (const Case& c : cases) {
        Rules().LevelUnit().SetCurrLevel(c.level);
        console.Clear();
        const GLDContestShowJudgeResult result = Contest().GenerateShowJudgeResult();
        // The result keeps the real level, 15, even when the rivals' stars come from the entry of
        // a lower one.
        EXPECT_EQ(result.Level, c.level) << c.what;
        EXPECT_EQ(result.AiStars, c.rivals) << c.what;
        EXPECT_TRUE(console.Contains(c.line)) << c.what;
    }
}

// At level 5 the factor is 1.5, so last stars 1, 3 and 5 give 1.5, 4.5 and 7.5, each exactly
// halfway. Halves go to the even number: 2, 4 and 8. Plain rounding up would give 5 for the
// second.
TEST_F(GLDContestUnitTest, PlayerVotesRoundHalvesToTheEvenNeighbour) {
    struct Case {
        const char* what;
        int level;
        int lastStars;
        std::vector<GLDContestBonusType> bonuses;
        int votes;
    };
    using B = GLDContestBonusType;
    // At level 10 the factor is 2. The rewarded video is a flag, so two reaches count 10 once: (10
    // + 3) * 2 = 26. The other bonus counts per reach: (2 + 2) * 2 = 8. All three bonuses with one
    // last star give (10 + 1 + 2 + 1) * 2 = 28.
    const Case cases[] = {
        {"1.5 rounds up to 2", 5, 1, {}, 2},
        {"4.5 rounds down to 4", 5, 3, {}, 4},
        {"7.5 rounds up to 8", 5, 5, {}, 8},
        {"a rewarded video counts its points once", 10, 3, {B::UseRV, B::UseRV}, 26},
        {"a per-reach bonus counts every reach",
         10,
         0,
         {B::DifferentMovesFromPrevShow, B::DifferentMovesFromPrevShow},
         8},
        {"all bonuses",
         10,
         1,
         {B::UseRV, B::DifferentMovesInCurrShow, B::DifferentMovesFromPrevShow},
         28},
    };
    for (const Case& c : cases) {
        Fresh();
        // Set directly, so that the votes can be checked without playing a show, and with 5, which
        // no judge result reaches.
        Rules().StatisticsUnit().SetValue(GLDStatisticsValueType::ContestLastStars, c.lastStars);
        for (const B bonus : c.bonuses) Contest().ReachBonusFlag(bonus);
        EXPECT_EQ(Contest().GeneratePlayerVotes(c.level), c.votes) << c.what;
    }
}

TEST_F(GLDContestUnitTest, AVoteDrawRangeWrittenTheWrongWayRoundIsSwappedWithAWarning) {
    Write("contest_like_config", R"({"BaseVotes": 100, "VotesMultiplier": 0,
        "VotesLevelIncrease": 0, "MinRandom": 3, "MaxRandom": 1})");  // votes = 100 * draw
    // Hides the fixture's console within this test and counts from here on, before the contest
    // unit first reads its documents.
    eng::test::ConsoleCapture console;
    std::set<int> drawn;
    for (int i = 0; i < 20; ++i) drawn.insert(Contest().GeneratePlayerVotes(1));
    EXPECT_GE(*drawn.begin(), 100);
    EXPECT_LE(*drawn.rbegin(), 300);
    EXPECT_GT(drawn.size(), 1u) << "drawn between 1 and 3, not pinned at 3";
    // One warning for twenty draws: the range is put right when the document is read and not again
    // at each draw.
    EXPECT_EQ(console.Count("MinRandom [3.000000] above MaxRandom, the two swapped"), 1);
}

// Each document here holds rows that break a rule of the configuration. Rows of an unknown type
// are dropped, star counts are held within 0..4, and rows out of order or with an unexpected id
// stay in place. The first half checks the warnings, the second what the remaining rows then
// score.
TEST_F(GLDContestUnitTest, WrongDocumentRowsAreWarnedOnceAndKeptHeldOrLeftOut) {
    Write("contest_gesture_config", R"({
      "PerformanceJudgeConfigDatas": [{"RangeMin": 0, "JudgeType": 0}, {"RangeMin": 70, "JudgeType": 2},
                                      {"RangeMin": 50, "JudgeType": 1}, {"RangeMin": 60, "JudgeType": 7}],
      "PerformanceGroupConfigDatas": [{"RangeMin": 0}, {"RangeMin": 50}, {"RangeMin": 40}],
      "LevelConfigDatas": [{"Level": 1, "PerformanceStars": [0, -3, 9]},
                           {"Level": 3, "PerformanceStars": [-2, 1]}],
      "ShapeConfigDatas": [{"ShapeId": 2, "BonusFactor": 10}]})");
    Write("contest_competitor_config",
          R"({"LevelConfigDatas": [{"Level": 1, "JudgeStars": [5, -1, 3]}]})");
    // Only the third row has both a known bonus type and a known clean type. The other two are
    // worth 100 points, so keeping the second by mistake would show at once in the votes below.
    Write("contest_bonus_config", R"({"BonusPointConfigDatas": [
      {"BonusType": 1, "BonusPoints": 100, "OnlyFlag": true, "CleanType": 2},
      {"BonusType": 2, "BonusPoints": 100, "OnlyFlag": true, "CleanType": 8},
      {"BonusType": 3, "BonusPoints": 1, "OnlyFlag": true, "CleanType": 1}]})");
    Write("contest_move_config", R"({"ContestConfigDatas": [
      {"ContestType": 9, "UnlockLevel": 3}, {"ContestType": 2, "UnlockLevel": 7}]})");
    Rules().FTUEUnit().SetIsSkiped(true);
    eng::test::ConsoleCapture console;
    (void)Contest();

    const std::string gesture = "GLDContestUnit->InitConfig: config [" +
                                std::string(GLDContestUnit::GestureConfigPath) + "] ";
    const std::string competitor = "GLDContestUnit->InitConfig: config [" +
                                   std::string(GLDContestUnit::CompetitorConfigPath) + "] ";
    const std::string bonus = "GLDContestUnit->InitConfig: config [" +
                              std::string(GLDContestUnit::BonusConfigPath) + "] ";
    const std::string moves =
        "GLDContestUnit->InitConfig: config [" + std::string(GLDContestUnit::MoveConfigPath) + "] ";
    // The expected count is per line of text. The bonus line is due twice, as one row has an
    // unknown bonus type and another an unknown clean type; the three star counts out of range at
    // two levels still give a single line.
    const struct {
        std::string line;
        int count;
    } warnings[] = {
        {gesture + "PerformanceJudgeConfigDatas has 1 entries of no known type, left out", 1},
        {gesture + "PerformanceJudgeConfigDatas is not in ascending RangeMin from RangeMin 70", 1},
        {gesture + "PerformanceGroupConfigDatas is not in ascending RangeMin from RangeMin 50", 1},
        {gesture + "LevelConfigDatas entry 2 holds id 3, read by its position", 1},
        {gesture + "LevelConfigDatas holds star counts outside 0..4, held there", 1},
        {gesture + "ShapeConfigDatas entry 1 holds id 2, read by its position", 1},
        {competitor + "LevelConfigDatas holds star counts outside 0..4, held there", 1},
        {bonus + "BonusPointConfigDatas has 1 entries of no known type, left out", 2},
        {moves + "ContestConfigDatas has 1 entries of no known type, left out", 1},
    };
    for (const auto& w : warnings) EXPECT_EQ(console.Count(w.line), w.count) << w.line;
    // The counts above add up to 10, so this total rules out warnings that the list does not name.
    EXPECT_EQ(console.Count(eng::LogKind::Warning), 10);

    // Only the bonus entry of known types counts: votes = 1.1 * 1 point, no last stars yet.
    Contest().ReachBonusFlag(GLDContestBonusType::UseRV);
    // The one point left gives 1.1 * 1 = 1.1, rounded to 1. Had the rewarded video's 100 points
    // been kept, the votes would be 1.1 * 101, about 111.
    Contest().ReachBonusFlag(GLDContestBonusType::DifferentMovesInCurrShow);
    EXPECT_EQ(Contest().GeneratePlayerVotes(1), 1);

    // Kept as they stand: ranges are scanned from the last one down, so 75 finds 50 (OK) and
    // the third group (from 40) holds 60; shape 1 is the entry at position 1, whatever id it holds.
    struct Judged {
        int level;
        int performance;
        int shapeId;
        const char* judge;
    };
    // At level 1 the star counts are held at [0, 0, 4], at level 2 at [0, 1]. 45 with shape 1
    // becomes 55, reaching OK and the third group, 4 stars. 60 at level 2 also lands in the third
    // group, but that level has two counts, so the last one, 1, is used.
    for (const Judged& c : {Judged{1, 10, 0, "Performance: 10, JudgeType: Wrong, Stars: 0"},
                            Judged{1, 75, 0, "Performance: 75, JudgeType: OK, Stars: 4"},
                            Judged{1, 45, 1, "Performance: 55, JudgeType: OK, Stars: 4"},
                            Judged{2, 10, 0, "Performance: 10, JudgeType: Wrong, Stars: 0"},
                            Judged{2, 60, 0, "Performance: 60, JudgeType: OK, Stars: 1"}}) {
        Rules().LevelUnit().SetCurrLevel(c.level);
        (void)Contest().CommitGesturePerformance(c.performance, c.shapeId);
        EXPECT_TRUE(console.Contains(std::string("judge [") + c.judge + "]")) << c.judge;
    }
    Rules().LevelUnit().SetCurrLevel(1);
    // The 5 is held at 4 and the -1 at 0, while the 3 passes unchanged.
    EXPECT_EQ(Contest().GenerateShowJudgeResult().AiStars, (std::vector<int32_t>{4, 0, 3}));

    // Dropping the row of unknown type 9 leaves the good row after it readable.
    EXPECT_EQ(Contest().GetContestUnlockLevel(ContestType::Trapze), 7);
}

// The rival's points are a trial part, 4 or -1 on the first trial, plus a level part, 3 at level
// 15 and 0 at level 4. First trial at level 15: -1 + 3 = 2 points, 3 votes. The extra 1 is the
// rival's alone: the player, with 2 last stars and no bonus, gets exactly 2.
TEST_F(GLDContestUnitTest, RivalVotesTakeTheirBonusFromTheLevelAndTheTrial) {
    Write("contest_like_config", R"({"BaseVotes": 0, "VotesMultiplier": 1,
        "VotesLevelIncrease": 0, "MinRandom": 1, "MaxRandom": 1})");  // votes = points + 1
    struct Case {
        const char* what;
        int level;
        bool firstTrial;
        int aiVotes;
    };
    const Case cases[] = {
        {"level 15: 4 + 3", 15, false, 8},
        {"level 4: 4 + 0", 4, false, 5},
        {"level 15, first trial: -1 + 3", 15, true, 3},
        {"level 4, first trial: -1 + 0", 4, true, 0},
    };
    // Fixes the player's side at 2 votes for all cases: neither the level nor the trial flag may
    // change it.
    Rules().StatisticsUnit().SetValue(GLDStatisticsValueType::ContestLastStars, 2);
    for (const Case& c : cases) {
        Rules().LevelUnit().SetCurrLevel(c.level);
        console.Clear();
        const GLDContestShowVoteResult result = Contest().GenerateShowVoteResult(c.firstTrial);
        EXPECT_EQ(result.Level, c.level) << c.what;
        EXPECT_EQ(result.AiVotes, c.aiVotes) << c.what;
        EXPECT_EQ(result.PlayerVotes, 2) << c.what;
        EXPECT_TRUE(
            console.Contains("VOTE RESULT: PlayerVotes: 2, AiVotes: " + std::to_string(c.aiVotes)))
            << c.what;
    }
}

// Two shows from the same seed, one after 17 unrelated draws, must give the same votes. If votes
// came from the shared source, any new draw elsewhere in a run would change them.
TEST_F(GLDContestUnitTest, AShowsVotesComeFromTheirOwnStreamWhateverElseTheRunDraws) {
    Write("contest_like_config", R"({"BaseVotes": 1000, "VotesMultiplier": 0,
        "VotesLevelIncrease": 0, "MinRandom": 1, "MaxRandom": 3})");  // votes = 1000 * draw
    constexpr uint32_t kSeed = 97;
    const auto showAfterSharedDraws = [&](int draws) {
        // Reseeding before each show puts the streams back at their start; without it the second
        // show would simply draw further on.
        eng::Random::SeedStreams(kSeed);
        for (int i = 0; i < draws; ++i) eng::Random::Value();
        return Contest().GenerateShowVoteResult(false);
    };
    const GLDContestShowVoteResult quiet = showAfterSharedDraws(0);
    const GLDContestShowVoteResult busy = showAfterSharedDraws(17);
    EXPECT_EQ(busy.PlayerVotes, quiet.PlayerVotes);
    EXPECT_EQ(busy.AiVotes, quiet.AiVotes);
    // The player's draw and then the rival's, from the show's first request of the seed.
    eng::Random::SeedStreams(kSeed);
    // This is the first request for the vote stream after seeding, so it yields the numbers the
    // quiet show used. It also uses that request up, which is why the show generated at the end of
    // the test gets other votes.
    eng::RandomStream own = eng::Random::Stream(GLDContestUnit::kVoteStream);
    // The order of these two statements is part of the check: the player takes the first number of
    // the stream and the rival the second. std::nearbyint rounds halves to even in the default
    // mode, matching the rounding of the votes.
    const int player = static_cast<int>(std::nearbyint(1000 * own.Range(1.0f, 3.0f)));
    const int rival = static_cast<int>(std::nearbyint(1000 * own.Range(1.0f, 3.0f)));
    EXPECT_EQ(quiet.PlayerVotes, player);
    EXPECT_EQ(quiet.AiVotes, rival);
    // The next show draws again: its votes are not the first show's.
    const GLDContestShowVoteResult second = Contest().GenerateShowVoteResult(false);
    EXPECT_NE(second.PlayerVotes, quiet.PlayerVotes);
}

// Sums and products that leave the 32-bit range must stop at its ends instead of wrapping round,
// where a huge bonus would turn into a negative score.
TEST_F(GLDContestUnitTest, DocumentsAtThe32BitBoundsHoldEveryResultAtItsBoundsAndAreWarned) {
    Write("contest_gesture_config", R"({
      "PerformanceJudgeConfigDatas": [{"RangeMin": 0, "JudgeType": 0}, {"RangeMin": 90, "JudgeType": 3}],
      "PerformanceGroupConfigDatas": [{"RangeMin": 0}],
      "LevelConfigDatas": [{"Level": 1, "PossibleGestures": [1, 2], "PerformanceStars": [0]}],
      "ShapeConfigDatas": [{"ShapeId": 1, "BonusFactor": 2147483647},
                           {"ShapeId": 2, "BonusFactor": -2147483648}]})");
    Write("contest_bonus_config", R"({"BonusPointConfigDatas": [
      {"BonusType": 4, "BonusPoints": 2147483647, "OnlyFlag": false, "CleanType": 0}]})");
    // 3e38 still fits a float, whose largest value is about 3.4e38, but twice that does not, so
    // the level factor is infinite from level 2 on.
    Write("contest_like_config", R"({"BaseVotes": 2147483647, "VotesMultiplier": 2147483647,
      "VotesLevelIncrease": 3e38, "MinRandom": 1, "MaxRandom": 1})");
    // With the first-time flow still open, the Perfect expected below would be lowered to Good.
    Rules().FTUEUnit().SetIsSkiped(true);
    (void)Contest();
    struct Warning {
        std::string_view path;
        const char* value;  // nullptr: the document is not warned about
    };
    // A document gets one warning naming its first value out of range: the second BonusFactor and
    // the votes' other two large values add none. The two documents left as they were must stay
    // unmentioned.
    const Warning warnings[] = {
        {GLDContestUnit::GestureConfigPath, "BonusFactor 2147483647"},
        {GLDContestUnit::BonusConfigPath, "BonusPoints 2147483647"},
        {GLDContestUnit::VoteConfigPath, "BaseVotes 2147483647"},
        {GLDContestUnit::MoveConfigPath, nullptr},
        {GLDContestUnit::CompetitorConfigPath, nullptr},
    };
    for (const Warning& w : warnings) {
        const std::string prefix =
            "GLDContestUnit->InitConfig: config [" + std::string(w.path) + "]";
        // The prefix ends in the closing bracket, so this counts only warnings about the document
        // as a whole; those on a list have the list's name before the word "holds".
        EXPECT_EQ(console.Count(prefix + " holds"), w.value ? 1 : 0) << w.path;
        if (w.value) {
            EXPECT_TRUE(console.Contains(prefix + " holds " + w.value +
                                         ", beyond the rules' range; results are held at their "
                                         "bounds"))
                << w.path;
        }
    }

    struct Judged {
        const char* what;
        int performance;
        int shapeId;
        GLDGestureJudgeType judge;
        const char* line;
    };
    // 100 + 2147483647 is held at 2147483647, which still counts as Perfect. -100 - 2147483648 is
    // held at -2147483648, below the first range's 0, and is judged Wrong with the first group's 0
    // stars.
    const Judged judged[] = {
        {"a score plus the largest bonus", 100, 1, GLDGestureJudgeType::Perfect,
         "[Performance: 2147483647, JudgeType: Perfect, Stars: 0]"},
        {"a negative score plus the lowest bonus", -100, 2, GLDGestureJudgeType::Wrong,
         "[Performance: -2147483648, JudgeType: Wrong, Stars: 0]"},
    };
    for (const Judged& c : judged) {
        console.Clear();
        EXPECT_EQ(Contest().CommitGesturePerformance(c.performance, c.shapeId), c.judge) << c.what;
        EXPECT_TRUE(console.Contains(c.line)) << c.what;
    }

    // Three reaches of the largest per-reach bonus: the points hold at the top, and the bonus star
    // is sure.
    for (int i = 0; i < 3; ++i)
        Contest().ReachBonusFlag(GLDContestBonusType::DifferentMovesFromPrevShow);
    // Drops the two extreme judgements, so that the player has 0 stars before the bonus. The
    // reaches stay, because clean type 0 does not clean them at the start of a show.
    Contest().StartShow();
    EXPECT_EQ(Contest().GenerateShowJudgeResult().PlayerStars, 1);

    struct Votes {
        const char* what;
        int level;
        int lastStars;
        int votes;
    };
    // In the last case the held bonus points and the last stars add up to -1, which times the
    // multiplier cancels BaseVotes. That leaves zero times an infinite factor, which plain
    // floating point makes NaN; 0 votes are expected. The lowest int is written as a subtraction
    // because 2147483648 does not fit an int literal.
    const Votes votes[] = {
        {"the points beyond 32 bits", 0, 2147483647, 2147483647},
        {"a level factor beyond a float", 1, 2147483647, 2147483647},
        {"a negative level factor beyond a float", -1, 2147483647, -2147483647 - 1},
        {"no points at an endless level factor", 2, -2147483647 - 1, 0},
    };
    for (const Votes& c : votes) {
        // Overwrites the star that the judge result above stored; the bonus points remain at their
        // bound for all four cases.
        Rules().StatisticsUnit().SetValue(GLDStatisticsValueType::ContestLastStars, c.lastStars);
        EXPECT_EQ(Contest().GeneratePlayerVotes(c.level), c.votes) << c.what;
    }
}

// The clean type decides when a count returns to 0: type 1 at the start of a show, type 2 at its
// completion, type 3 at both. The test reaches all bonuses before each of the two moments and
// looks at what is left.
TEST_F(GLDContestUnitTest, AShowCleansItsBonusCountsAtStartAndAtCompletion) {
    using B = GLDContestBonusType;
    using C = GLDStatisticsCountType;
    // Adds 1, 2 and 1 to the three counts. On the second call the rewarded video's count is still
    // 1 from the first, since starting the show did not clean it.
    const auto reachAll = [this] {
        for (const B bonus : {B::UseRV, B::DifferentMovesInCurrShow, B::DifferentMovesInCurrShow,
                              B::DifferentMovesFromPrevShow})
            Contest().ReachBonusFlag(bonus);
    };
    reachAll();
    EXPECT_TRUE(console.Contains("ReachBonusFlag : DifferentMovesInCurrShow"));
    Judge({95});
    // Counting begins after the bonuses and the judgement, so that their own writes stay out of
    // the first check.
    CountSaves();
    Contest().StartShow();
    EXPECT_EQ(Saves(), 1) << "one write for both clean-ups";
    EXPECT_EQ(Contest().GetPlayerJudgeStars(1), 0) << "the judgements went";
    EXPECT_EQ(Count(C::UseRV), 1) << "cleaned at completion only";
    EXPECT_EQ(Count(C::DifferentMovesInCurrShow), 0);
    EXPECT_EQ(Count(C::DifferentMovesFromPrevShow), 0);
    EXPECT_TRUE(console.Contains("clean flag: DifferentMovesInCurrShow, count 1"));

    reachAll();
    Judge({95});
    EXPECT_FALSE(Rules().FTUEUnit().IsStepCompleted(GLDFTUEStepId::Contest));
    // Taken right before the completion, so writes made while reaching the bonuses again do not
    // count towards it.
    const int before = Saves();
    // Completing cleans the counts, drops the judgements, adds to the number of completed shows
    // and completes the contest step. Being a single write, it cannot leave a saved record with
    // only some of these done.
    Contest().CompleteShow();
    EXPECT_EQ(Saves(), before + 1) << "the whole completion is one write";
    EXPECT_EQ(Contest().GetPlayerJudgeStars(1), 0) << "the judgements went";
    EXPECT_EQ(Count(C::UseRV), 0);
    EXPECT_EQ(Count(C::DifferentMovesInCurrShow), 2) << "cleaned at the start only";
    EXPECT_EQ(Count(C::DifferentMovesFromPrevShow), 0);
    EXPECT_EQ(Count(C::CompleteShow), 1);

    Stop();  // all of it was saved
    // Rules() starts a new run after Stop(), so from here on the values come from the saved record
    // and not from memory.
    EXPECT_TRUE(Rules().FTUEUnit().IsStepCompleted(GLDFTUEStepId::Contest));
    EXPECT_EQ(Count(C::UseRV), 0);
    EXPECT_EQ(Count(C::DifferentMovesInCurrShow), 2);
    EXPECT_EQ(Count(C::CompleteShow), 1);
    Contest().CompleteShow();
    // The count goes on from the saved 1, also when the contest step is already completed.
    EXPECT_EQ(Count(C::CompleteShow), 2);
}

// A 50 reaches the third star group, worth 2 stars at level 1. After the restart the votes at
// level 10 are 2 * 2 = 4, which needs the stored stars, as the judgements themselves are not
// judged again.
TEST_F(GLDContestUnitTest, TheLastShowsStarsSurviveARestart) {
    Judge({50});
    EXPECT_EQ(Contest().GenerateShowJudgeResult().PlayerStars, 2);
    Stop();
    EXPECT_EQ(Rules().StatisticsUnit().GetValue(GLDStatisticsValueType::ContestLastStars), 2);
    EXPECT_EQ(Contest().GeneratePlayerVotes(10), 4) << "the player's votes read them";
}

// Lookups by contest type take the first row of that type, and a type without a row opens at level
// 1 and has no locks. Gestures follow the level, with the last entry serving all levels past it.
TEST_F(GLDContestUnitTest, ContestTypesMovesAndShapesOpenByLevel) {
    EXPECT_EQ(Contest().GetContestUnlockLevel(ContestType::Flexibility), 2) << "the first entry";
    EXPECT_EQ(Contest().GetContestUnlockLevel(ContestType::Trapze), 7);
    EXPECT_EQ(Contest().GetContestUnlockLevel(ContestType::Cyrwheel), 1) << "no entry";
    EXPECT_EQ(Contest().GetMoveLockConfigDatas(ContestType::Cyrwheel), nullptr);
    const std::vector<GLDMoveLockConfigData>* locks =
        Contest().GetMoveLockConfigDatas(ContestType::Flexibility);
    // Stops the test here on null, because the lines below dereference the pointer.
    ASSERT_NE(locks, nullptr);
    ASSERT_EQ(locks->size(), 2u);
    // The first lock leaves its UnlockLevel out, and -1 is what a lock without one reads as.
    EXPECT_EQ((*locks)[0].UnlockLevel, -1);
    EXPECT_EQ((*locks)[1].LockType, kit::QuibLockType::Level);
    EXPECT_EQ((*locks)[1].UnlockLevel, 5);

    struct Case {
        int level;
        std::vector<int32_t> gestures;
    };
    // Level 3 has its own entry, the third and last; level 15 falls back on the same one.
    for (const Case& c : {Case{1, {1, 2}}, Case{3, {4, 105}}, Case{15, {4, 105}}}) {
        Rules().LevelUnit().SetCurrLevel(c.level);
        EXPECT_EQ(Contest().GetPossibleGestures(), c.gestures) << "level " << c.level;
    }
}

// Passing false skips the writing of the documents, while the rest of the fixture works as before.
// The parent's tests are not run again for this class, only those named after it.
class GLDContestUnitWithoutConfigTest : public GLDContestUnitTest {
protected:
    GLDContestUnitWithoutConfigTest() : GLDContestUnitTest(false) {}
};

// A show is played from start to completion without any configuration. Each step must give a
// neutral answer (Wrong, 0 stars, no rivals, 0 votes, unlock level 1) instead of failing, and the
// completed show still counts.
TEST_F(GLDContestUnitWithoutConfigTest, MissingDocumentsAreLoggedAndScoreNothing) {
    GLDContestUnit& contest = Contest();
    // The first call to Contest() above has read the documents, so each path has been logged by
    // now, once.
    for (const std::string_view path :
         {GLDContestUnit::MoveConfigPath, GLDContestUnit::GestureConfigPath,
          GLDContestUnit::BonusConfigPath, GLDContestUnit::CompetitorConfigPath,
          GLDContestUnit::VoteConfigPath})
        EXPECT_EQ(console.Count("GLDContestUnit->InitConfig: config [" + std::string(path) + "]"),
                  1)
            << path;
    Rules().FTUEUnit().SetIsSkiped(true);
    contest.ReachBonusFlag(GLDContestBonusType::UseRV);
    contest.StartShow();
    // Without ranges even a score of 100 has nothing to reach, and skipping the first-time flow
    // shows that the Wrong does not come from the rule that lowers a Perfect.
    EXPECT_EQ(contest.CommitGesturePerformance(100, 1), GLDGestureJudgeType::Wrong);
    const GLDContestShowJudgeResult judged = contest.GenerateShowJudgeResult();
    EXPECT_EQ(judged.PlayerStars, 0);
    EXPECT_TRUE(judged.AiStars.empty());
    const GLDContestShowVoteResult votes = contest.GenerateShowVoteResult(false);
    EXPECT_EQ(votes.PlayerVotes, 0);
    EXPECT_EQ(votes.AiVotes, 0);
    EXPECT_EQ(contest.GetContestUnlockLevel(ContestType::Flexibility), 1);
    EXPECT_TRUE(contest.GetPossibleGestures().empty());
    contest.CompleteShow();
    EXPECT_EQ(Count(GLDStatisticsCountType::CompleteShow), 1);
}

// A document that reads but cannot serve (null, {}, a key left out, an empty list) is an error
// naming the document and the key, as a missing one is.
TEST_F(GLDContestUnitTest, DocumentsThatReadButLackAKeyAreLoggedNamingIt) {
    // The key is the one the error has to name. null and {} lack every key, yet only the first
    // missing one is expected in the log.
    const struct {
        std::string_view path;
        const char* json;
        const char* key;
    } cases[] = {
        {GLDContestUnit::MoveConfigPath, "null", "MovesPerShow"},
        {GLDContestUnit::GestureConfigPath, "{}", "PerformanceJudgeConfigDatas"},
        {GLDContestUnit::CompetitorConfigPath, R"({"LevelConfigDatas": []})", "LevelConfigDatas"},
        {GLDContestUnit::BonusConfigPath, R"({"BonusPointConfigDatas": null})",
         "BonusPointConfigDatas"},
        {GLDContestUnit::VoteConfigPath,
         R"({"BaseVotes": 0, "VotesMultiplier": 1, "VotesLevelIncrease": 0.1, "MinRandom": 1})",
         "MaxRandom"},
    };
    // The config paths start with the folder "gld/", which Write adds itself, so its four
    // characters are cut off here.
    for (const auto& c : cases) Write(std::string(c.path.substr(4)), c.json);
    console.Clear();
    (void)Contest();
    for (const auto& c : cases) {
        EXPECT_EQ(console.Count("GLDContestUnit->InitConfig: config [" + std::string(c.path) +
                                "] lacks [" + c.key + "] or holds it empty"),
                  1)
            << c.path;
    }
    // One error for each document and no further ones, even where several keys are missing.
    EXPECT_EQ(console.Count(eng::LogKind::Error), 5);
}

// Built without a content path of its own, so the rules run on the shipped documents and not on
// the small ones written above.
class GLDContestShippedConfigTest : public RulesFixture {
protected:
    GLDContestShippedConfigTest() { eng::Console::SetFilter(eng::Console::kAllKinds); }

    // EXPECT is used because ASSERT returns without a value and so works only in void functions.
    // When loading fails, the test is marked as failed and goes on with an empty T instead of
    // reading an empty optional.
    template <class T>
    T Load(std::string_view path) {
        std::optional<T> loaded = kit::QuibData::LoadFromJsonResource<T>(path);
        EXPECT_TRUE(loaded.has_value()) << path;
        return loaded.value_or(T());
    }

    // Ascending, the first at the lowest score.
    template <class T>
    static void ExpectRanges(const std::vector<T>& ranges, const char* what) {
        // Leaves this helper before front() would touch an empty list; the calling test carries
        // on.
        ASSERT_FALSE(ranges.empty()) << what;
        EXPECT_EQ(ranges.front().RangeMin, 0) << what;
        // Strictly ascending: ranges are scanned from the last one down, so of two equal minimums
        // the earlier could never be chosen.
        for (std::size_t i = 1; i < ranges.size(); ++i)
            EXPECT_LT(ranges[i - 1].RangeMin, ranges[i].RangeMin) << what << " entry " << i;
    }
};

// Reads the shipped documents in two ways: through the unit, which must raise no error or warning,
// and directly, to check rules between the lists that the unit would only patch over, such as a
// star count for every group.
TEST_F(GLDContestShippedConfigTest, TheShippedDocumentsLoadWholeAndAgree) {
    // Starts the rules first, so that clearing the console removes the messages of the start and
    // leaves only those of the contest unit.
    Rules();
    console.Clear();
    (void)Rules().ContestUnit();
    EXPECT_EQ(console.Count(eng::LogKind::Error), 0);
    EXPECT_EQ(console.Count(eng::LogKind::Warning), 0);

    const auto moves = Load<GLDContestMoveConfigData>(GLDContestUnit::MoveConfigPath);
    for (const ContestType type :
         {ContestType::Flexibility, ContestType::Cyrwheel, ContestType::Trapze}) {
        const GLDMoveContestConfigData* entry = moves.GetContestConfigData(type);
        // Guards the dereference on the next line.
        ASSERT_NE(entry, nullptr) << Bits(type);
        EXPECT_EQ(entry->LockConfigDatas.size(), 6u) << "one lock per move, type " << Bits(type);
    }

    const auto gesture = Load<GLDContestGestureConfigData>(GLDContestUnit::GestureConfigPath);
    ExpectRanges(gesture.PerformanceJudgeConfigDatas, "judge ranges");
    ExpectRanges(gesture.PerformanceGroupConfigDatas, "star groups");
    EXPECT_EQ(gesture.ShapeConfigDatas.size(), 10u) << "the ten contest shapes";
    ASSERT_EQ(gesture.LevelConfigDatas.size(), 15u);
    for (std::size_t i = 0; i < gesture.LevelConfigDatas.size(); ++i) {
        const GLDGestureLevelConfigData& level = gesture.LevelConfigDatas[i];
        // Entries are read by position, so an id that differs from position + 1 would give a level
        // the data meant for another.
        EXPECT_EQ(level.Level, static_cast<int32_t>(i + 1));
        // A shorter list would not fail at run time; higher groups would silently use the level's
        // last star count.
        EXPECT_EQ(level.PerformanceStars.size(), gesture.PerformanceGroupConfigDatas.size())
            << "level " << level.Level;
        for (const int32_t stars : level.PerformanceStars) {
            EXPECT_GE(stars, 0) << "level " << level.Level;
            EXPECT_LE(stars, GLDContestUnit::VOTE_STAR_MAX_COUNT) << "level " << level.Level;
        }
        ASSERT_FALSE(level.PossibleGestures.empty()) << "level " << level.Level;
        for (const int32_t id : level.PossibleGestures) {
            // A prompt packs one or two shapes into a number: 105 splits into 5 and 1, while 4
            // splits into 4 and 0, where 0 means no second shape. Both must lie within the ten
            // shapes, and the two must differ.
            const int32_t first = id % 100;
            const int32_t second = id / 100;
            EXPECT_TRUE(first >= 1 && first <= 10 && second >= 0 && second <= 10 && first != second)
                << "level " << level.Level << ", prompt " << id;
        }
    }

    const auto bonus = Load<GLDContestBonusConfigData>(GLDContestUnit::BonusConfigPath);
    for (const GLDContestBonusType type :
         {GLDContestBonusType::UseRV, GLDContestBonusType::DifferentMovesInCurrShow,
          GLDContestBonusType::DifferentMovesFromPrevShow}) {
        // Exactly one row per bonus: without a row, reaching the bonus would be worth nothing, and
        // a second row would leave its worth unclear.
        EXPECT_EQ(
            std::count_if(bonus.BonusPointConfigDatas.begin(), bonus.BonusPointConfigDatas.end(),
                          [type](const auto& entry) { return entry.BonusType == type; }),
            1)
            << kit::EnumMemberName(type);
    }

    const auto rivals = Load<GLDContestCompetitorConfigData>(GLDContestUnit::CompetitorConfigPath);
    ASSERT_EQ(rivals.LevelConfigDatas.size(), 15u);
    for (const GLDCompetitorLevelConfigData& level : rivals.LevelConfigDatas)
        EXPECT_FALSE(level.JudgeStars.empty()) << "level " << level.Level;

    const auto votes = Load<GLDContestVoteConfigData>(GLDContestUnit::VoteConfigPath);
    EXPECT_GT(votes.BaseVotes, 0);
    // With the limits the wrong way round the unit would swap them and warn. A minimum above 0
    // keeps the draw from wiping out the votes, since they are multiplied by it.
    EXPECT_LE(votes.MinRandom, votes.MaxRandom);
    EXPECT_GT(votes.MinRandom, 0);
}

}  // namespace
}  // namespace game::test

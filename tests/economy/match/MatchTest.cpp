// Matches: starts, ends and what an end carries into the progress, the level's kept result, the
// level report and the upload, all saved together.
#include <gtest/gtest.h>

#include "economy/EconomyFixture.h"
#include "economy/match/MatchStateModel.h"
#include "engine/Random.h"

namespace economytest {
namespace {

using economy::MatchStatus;

// Turns each report into one line that a test can compare whole, such as "3 won first-win 60". A
// match without a level is written as "none".
struct Reports : kernel::IZarnAnalyticsProvider {
    void LevelReport(const std::optional<std::string>& id, bool won, bool firstTime, bool firstWin,
                     int32_t score) override {
        lines.push_back(id.value_or("none") + (won ? " won" : " lost") +
                        (firstTime ? " first-time" : "") + (firstWin ? " first-win" : "") + " " +
                        std::to_string(score));
    }
    std::vector<std::string> lines;
};
struct Uploads : kernel::IDataSync {
    void SyncData() override { ++count; }
    int count = 0;
};
// Makes "me" the local player's id, under which the match's player is looked up later.
struct Profile : kernel::IPlayerProfileSource {
    meta::Json GetPlayerProfile() const override { return meta::Json{{"playerId", "me"}}; }
};

class Matches : public EconomyFixture {
protected:
    // The fakes are bound in the constructor, which runs before SetUp resolves the first signals.
    Matches() {
        auto& in = Injection();
        in.Bind<kernel::IZarnAnalyticsProvider>().ToValue(reports).CrossContext();
        in.Bind<kernel::IDataSync>().ToValue(uploads).CrossContext();
        in.Bind<kernel::IPlayerProfileSource>().ToValue(std::make_shared<Profile>()).CrossContext();
    }
    void SetUp() override {
        Hold("soft=1", "a:1*");
        // The starting point for the expected numbers: ten XP make 100, and winning level 3 raises
        // the highest level from 2 to 3.
        HoldProgress(R"({"maxLevel":2,"xp":90})");
        // Level 3 kept with score 50.
        Sql(R"(INSERT INTO level_state (level_state_id, level_state_data, level_state_sync) VALUES
               ('3', '{"id":"3","score":50,"status":4,"progress":[{"type":2,"key":"stars","value":2}]}', 0))");
        Record();
        // Both listeners append to the same list as the progress announcements, so the tests can
        // check the order in which things are announced.
        Injection().GetInstance<economy::MatchEndSignal>()->AddListener(
            [this] { events.push_back("end"); }, this);
        Injection().GetInstance<economy::MatchScoreUpdatedSignal>()->AddListener(
            [this](int32_t before) { events.push_back("score was " + std::to_string(before)); },
            this);
    }
    economy::MatchStateModel& Match() { return Model<economy::MatchStateModel>(); }
    economy::LevelStateModel& Levels() { return Model<economy::LevelStateModel>(); }
    // Starts a match and brings it to the point just before its end. An empty level starts one
    // without a level, and zero stars leave the progress entry untouched. The events are cleared
    // last, so the score signal raised here stays out of the lists expected from EndMatch.
    void Play(const std::string& level, int32_t score, int32_t xp = 0, int32_t stars = 0) {
        if (level.empty()) {
            Match().StartMatch();
        } else {
            Match().StartMatchInLevel(level);
        }
        Match().SetScore(score);
        Match().IncreaseXp(xp);
        if (stars) Match().IncreaseProgress("stars", stars);
        events.clear();
    }

    std::shared_ptr<Reports> reports = std::make_shared<Reports>();
    std::shared_ptr<Uploads> uploads = std::make_shared<Uploads>();
};

TEST_F(Matches, AnEndCarriesTheResultIntoProgressAndTheLevelTable) {
    // The cases build on each other, so their order matters. Level 3 goes from 50 to 60 with the
    // first win, keeps 60 against 30, is replaced by the equal 60 and then by 90. The top score
    // spans matches: after the first case's 70, the 60 announces none and the 90 does.
    struct Case {
        const char* what;
        const char* level;  // "": no level
        MatchStatus status;
        int32_t score;
        const char* report;
        std::vector<std::string> events;
        int32_t maxLevel;
        int32_t keptScore;  // of level "3"
    } cases[] = {
        {"no level",
         "",
         MatchStatus::Won,
         70,
         "none won first-time 70",
         {"top score 70", "end"},
         2,
         50},
        {"a first win",
         "3",
         MatchStatus::Won,
         60,
         "3 won first-win 60",
         {"first win 3", "rank up 1", "end"},
         3,
         60},
        {"a replay, lower", "3", MatchStatus::Won, 30, "3 won 30", {"end"}, 3, 60},
        {"a replay, equal", "3", MatchStatus::Lost, 60, "3 lost 60", {"end"}, 3, 60},
        {"a replay, higher", "3", MatchStatus::Won, 90, "3 won 90", {"top score 90", "end"}, 3, 90},
        {"another level, lost", "7", MatchStatus::Lost, 5, "7 lost first-time 5", {"end"}, 3, 90},
    };
    for (const Case& c : cases) {
        // Reports are cleared for each case, but the uploads keep counting for the total after the
        // loop.
        reports->lines.clear();
        Play(c.level, c.score, 10);
        Match().EndMatch(c.status);
        EXPECT_EQ(reports->lines, std::vector<std::string>{c.report}) << c.what;
        EXPECT_EQ(events, c.events) << c.what;
        EXPECT_EQ(Progress().GetMaxLevel(), c.maxLevel) << c.what;
        EXPECT_EQ(Levels().GetLevel("3").score, c.keptScore) << c.what;
        EXPECT_EQ(Match().MatchStatus(), c.status) << c.what;
    }
    // Each of the six ends adds its 10 XP, the lost matches and the one without a level included.
    EXPECT_EQ(Progress().GetXp(), 90 + 6 * 10);
    EXPECT_EQ(uploads->count, 6);
    // The equal replay had stored a loss; the win with 90 replaced it.
    EXPECT_EQ(Levels().GetLevel("3").status, MatchStatus::Won);
    EXPECT_EQ(Levels().GetLevel("7").itemsInUse.size(), 1u);
    // The match without a level must not leave a row under an empty id.
    EXPECT_FALSE(Levels().GetSharedStateItem(""));
    // A level played for the first time gets a new row, marked as waiting for upload.
    EXPECT_EQ(SqlText("SELECT level_state_sync FROM level_state WHERE level_state_id = '7'"), "1");
    EXPECT_EQ(StateRow("matchState").back(), '1');
    EXPECT_EQ(Match().GetPlayer("me")->score, 5);
}

TEST_F(Matches, AnEqualReplayReplacesTheKeptResult) {
    Play("3", 50);
    Match().EndMatch(MatchStatus::Lost);
    // The score is 50 before and after, so the status is what shows that the equal result was
    // stored.
    EXPECT_EQ(Levels().GetLevel("3").status, MatchStatus::Lost);
    EXPECT_EQ(reports->lines, std::vector<std::string>{"3 lost 50"});
}

TEST_F(Matches, TheLeadingProgressDecidesBeforeTheScore) {
    // Level 3 is kept with 2 stars and score 50. One star loses despite the score of 99, two stars
    // leave the decision to the score, and three stars win even with a score of 10.
    Match().SetLeadingProgressType("stars");
    struct Case {
        const char* what;
        int32_t stars;
        int32_t score;
        int32_t kept;
    } cases[] = {
        {"fewer stars, higher score", 1, 99, 50},
        {"as many stars, lower score", 2, 49, 50},
        {"as many stars, equal score", 2, 50, 50},
        {"more stars, lower score", 3, 10, 10},
    };
    for (const Case& c : cases) {
        Play("3", c.score, 0, c.stars);
        Match().EndMatch(MatchStatus::Won);
        EXPECT_EQ(Levels().GetLevel("3").score, c.kept) << c.what;
    }
    EXPECT_EQ(Levels().GetLevelProgress("3", "stars").value, 3);
    // The player's total adds the stars of each match, also of those whose result the level did
    // not keep: 8 in all.
    EXPECT_EQ(Progress().GetProgressValue("stars"), 1 + 2 + 2 + 3);
}

TEST_F(Matches, AnEndWithoutAStartIsRefused) {
    // The rows are read before the refused end, to prove that it writes nothing.
    const std::string progress = StateRow("progressState");
    const std::string match = StateRow("matchState");
    Match().EndMatch(MatchStatus::Won);
    EXPECT_EQ(console.Count("Tried to end a match when status isnt Playing or Paused"), 1);
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(reports->lines.empty());
    EXPECT_EQ(StateRow("progressState"), progress);
    EXPECT_EQ(StateRow("matchState"), match);

    Play("3", 1);
    // Starting over a running match is logged but still goes through: the score is back at 0 and
    // the level is gone.
    Match().StartMatch();
    EXPECT_EQ(console.Count("StartMatch was called multiple times without calling EndMatch"), 1);
    EXPECT_EQ(Match().GetScore(), 0);
    EXPECT_FALSE(Match().GetLevel());
    // Sets the status directly, to show that a paused match can be ended like one being played.
    Match().Player().matchStatus = MatchStatus::Pause;
    Match().SetSyncDataOnMatchEnd(false);
    Match().EndMatch(MatchStatus::Lost);
    EXPECT_EQ(events, std::vector<std::string>{"end"});
    // Holds for the whole test: the refused end uploaded nothing, and the later one had its upload
    // switched off.
    EXPECT_EQ(uploads->count, 0);
}

TEST_F(Matches, AnEndIsSavedWholeOrNotAtAllAndAnnouncedEitherWay) {
    Play("3", 80, 20);
    // Taken after Play, so the rows are compared with their state just before the end.
    const std::string progress = StateRow("progressState");
    const std::string match = StateRow("matchState");
    // Without its table the level's result cannot be written, which makes the whole save fail.
    Sql("DROP TABLE level_state");
    Match().EndMatch(MatchStatus::Won);
    EXPECT_EQ(StateRow("progressState"), progress);
    EXPECT_EQ(StateRow("matchState"), match);
    // The 20 XP of the match are missing from the model too, not just from the stored row.
    EXPECT_EQ(Progress().GetXp(), 90);
    EXPECT_EQ(console.Count("the end of the match could not be saved"), 1);
    // The announcements still go out in full, though nothing they tell of was saved.
    EXPECT_EQ(events,
              (std::vector<std::string>{"first win 3", "top score 80", "rank up 1", "end"}));
    EXPECT_EQ(uploads->count, 1) << "the rows already waiting still go up";
}

TEST_F(Matches, ScoresCurrenciesCountersAndRandomValues) {
    Match().StartMatchWithSeed(42);
    events.clear();
    Match().SetScore(10);
    // Setting the same score again announces nothing, so two events are expected from three calls.
    // Each carries the score before the change: 0, then 10.
    Match().SetScore(10);
    Match().IncreaseScore(5);
    EXPECT_EQ(events, (std::vector<std::string>{"score was 0", "score was 10"}));
    EXPECT_TRUE(Match().IncreaseCurrencyEarned(economy::CurrenciesType::soft, 5));
    // Earned currency reaches the player at once, 1 + 5 = 6, without waiting for the end of the
    // match. The match keeps its own record of the 5.
    EXPECT_EQ(Currencies(), "soft=6");
    EXPECT_EQ(Match().Player().currenciesEarned.front().value, 5);
    EXPECT_TRUE(Match().SetProgress("stars", 3, true));
    // With the last argument true a lower value is refused and the 3 stays; an equal value is
    // accepted.
    EXPECT_FALSE(Match().SetProgress("stars", 2, true));
    EXPECT_TRUE(Match().SetProgress("stars", 3, true));
    EXPECT_EQ(Match().GetProgress("stars").value, 3);
    EXPECT_EQ(Match().GetProgress("ghost").value, 0);
    // Asking for the unknown "ghost" gave 0 and must not have added an entry.
    EXPECT_EQ(Match().Player().progress.size(), 1u);

    std::vector<int32_t> first;
    for (int i = 0; i < 50; ++i) first.push_back(Match().GetRandValue(3, 6));
    // The same seed has to repeat the same 50 values. The upper bound is exclusive, so the values
    // are 3, 4 or 5.
    Match().StartMatchWithSeed(42);
    for (int i = 0; i < 50; ++i) {
        const int32_t value = Match().GetRandValue(3, 6);
        EXPECT_EQ(value, first[static_cast<std::size_t>(i)]);
        EXPECT_GE(value, 3);
        EXPECT_LT(value, 6);
    }
    EXPECT_EQ(Match().MatchSeed(), 42);
}

TEST_F(Matches, AFreshSeedFollowsTheEngineGeneratorsSeed) {
    // Seeds the engine's generator, starts a match without a given seed and returns the one it
    // got. The match is ended so that the next call does not start over a running one.
    const auto freshSeed = [this](unsigned engineSeed) {
        eng::Random::Seed(engineSeed);
        Match().StartMatch();
        const int32_t seed = Match().MatchSeed();
        Match().EndMatch(MatchStatus::Won);
        return seed;
    };
    const int32_t first = freshSeed(7);
    EXPECT_EQ(freshSeed(7), first);
    EXPECT_NE(freshSeed(8), first);
}

}  // namespace
}  // namespace economytest

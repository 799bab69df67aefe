// The contest's members of the role record: the save record's flags and unlock lists, the
// season ladder's entries and draws, and the trophy counters.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/Random.h"
#include "game/core/ContestReplayItemData.h"
#include "game/core/ContestSaveData.h"
#include "game/core/RankConfigData.h"
#include "game/core/RankData.h"
#include "game/core/TrophyData.h"
#include "meta/Json.h"

namespace game::test {
namespace {

// Init is called twice on one object: the second call must undo every changed setting, yet leave
// both played lists alone. Names and indices are kept in separate lists, and each is given its
// value twice to show that a repeated add is ignored.
TEST(ContestSaveDataTest, InitResetsTheProgressAndKeepsTheCelebratedUnlocks) {
    ContestSaveData save;
    save.Init();
    save.InitStepList();
    save.AddPlayedStep(std::string("cyrwheel_003"));
    save.AddPlayedStep(std::string("cyrwheel_003"));
    save.AddPlayedStep(5);
    save.AddPlayedStep(5);
    save.SetContestFailed(true);
    save.IsHighDevice = false;
    save.IsDeviceInit = true;
    save.eliminationIndex = 9;

    // Progress goes back to its starting values here: the loss flag is cleared, eliminationIndex
    // goes from 9 to -1, and the two device flags return to true and false.
    save.Init();
    EXPECT_EQ(save.stepPlayedList, std::vector<std::string>{"cyrwheel_003"}) << "added once";
    EXPECT_EQ(save.stepIndexPlayedList, std::vector<int32_t>{5}) << "added once";
    EXPECT_TRUE(save.IsStepPlayed(std::string("cyrwheel_003")));
    EXPECT_FALSE(save.IsStepPlayed(std::string("swing_001")));
    EXPECT_TRUE(save.IsStepPlayed(5));
    EXPECT_FALSE(save.IsStepPlayed(6));
    EXPECT_FALSE(save.IsContestFailed());
    EXPECT_TRUE(save.IsHighDevice);
    EXPECT_FALSE(save.IsDeviceInit);
    EXPECT_EQ(save.eliminationIndex, -1);
    EXPECT_EQ(save.contestMode, ContestMode::Contest);
}

// IsInFirstFailed needs both a current loss and an unfinished first-loss guide. A finished guide
// therefore hides every later loss, as the last row shows.
TEST(ContestSaveDataTest, TheFirstLossLastsFromTheLossUntilItsGuideIsFinished) {
    struct Case {
        const char* what;
        bool failed;
        bool firstFinished;
        bool inFirstFailed;
    };
    const Case cases[] = {
        {"not failed", false, false, false},
        {"not failed, guide over", false, true, false},
        {"failed the first time", true, false, true},
        {"failed again", true, true, false},
    };
    for (const Case& c : cases) {
        ContestSaveData save;
        save.Init();
        save.SetContestFailed(c.failed);
        if (c.firstFinished) save.SetFirstFailedFinished();
        EXPECT_EQ(save.IsInFirstFailed(), c.inFirstFailed) << c.what;
    }
}

// These keys are the stored form of the record, so renaming a field, even to mend the spelling of
// contestFiled, would stop saved values from being found. The expected list is not alphabetical,
// so the check also needs a JSON type that keeps keys in the order they were written.
TEST(ContestSaveDataTest, TheJsonKeysAreTheFieldNamesInOrder) {
    ContestSaveData save;
    save.Init();
    save.InitStepList();
    meta::Json json;
    ASSERT_TRUE(meta::ParseJson(meta::ToJsonText(save), json));
    std::vector<std::string> keys;
    for (const auto& [key, value] : json.items()) keys.push_back(key);
    EXPECT_EQ(keys,
              (std::vector<std::string>{"showRank", "contestFiled", "contestFiled_first",
                                        "eliminationIndex", "contestMode", "stepPlayedList",
                                        "stepIndexPlayedList", "IsHighDevice", "IsDeviceInit"}));
}

// Both cases leave fewer than the three rivals a full ladder draws, so the draw has to stop at
// those remaining rather than repeat one or bring back a failed one.
TEST(RankDataTest, TheDrawTakesTheRivalsStillInAndNoneWhenNoneIsLeft) {
    struct Case {
        const char* what;
        std::vector<int32_t> stillIn;
    };
    const Case cases[] = {{"two left", {3, 11}}, {"none left", {}}};
    for (const Case& c : cases) {
        // Eight seeds keep the result from resting on one lucky draw. The seed is set before Init
        // because Init draws rivals too.
        for (uint32_t seed = 1; seed <= 8; ++seed) {
            eng::Random::Seed(seed);
            RankData rank;
            rank.Init();
            // Everyone not listed in stillIn is failed, 14 of 16 in the first case and all 16 in
            // the second. SetFailed is called while the list is being walked, so it must not add
            // or remove entries.
            for (RankItemData& entry : rank.m_ListData)
                if (std::ranges::find(c.stillIn, entry.index) == c.stillIn.end())
                    rank.SetFailed(entry.index);
            rank.UpdateCompetitorList();
            std::vector<int32_t> drawn = rank.competitorList;
            // The order of a draw is random, so it is sorted before the comparison, which means
            // stillIn must be written in ascending order.
            std::ranges::sort(drawn);
            EXPECT_EQ(drawn, c.stillIn) << c.what;
            EXPECT_EQ(rank.m_ListData.size(), 16u) << c.what << ": the entries stay";
        }
    }
}

// Index 7 has failed and its failure is still to be shown, 12 has failed and been shown, and 40
// lies outside the ladder's 1 to 16. Setting a flag on 40 must neither create an entry nor crash,
// and each later read of it gives false or null.
TEST(RankDataTest, EntriesAreFoundByIndexAndAMissingOneReadsFalse) {
    RankData rank;
    rank.Init();
    rank.SetFailed(7);
    rank.SetFailed(12);
    rank.SetFailedShow(12);
    rank.SetFailed(40);
    rank.SetFailedShow(40);
    EXPECT_TRUE(rank.IsFailed(7));
    EXPECT_TRUE(rank.GetFailedShowEnbale(7));
    EXPECT_TRUE(rank.IsFailed(12));
    EXPECT_FALSE(rank.GetFailedShowEnbale(12)) << "already shown";
    EXPECT_FALSE(rank.IsFailed(40));
    EXPECT_FALSE(rank.GetFailedShowEnbale(40));
    EXPECT_EQ(rank.GetItemData(40), nullptr);
    // Three SetFailed calls were made, but the one for 40 found no entry, so only 7 and 12 count.
    EXPECT_EQ(rank.GetTopCount(), 2) << "shown or not";
    EXPECT_EQ(rank::RankConfigData::NameOf(7), "Rachel");
    EXPECT_EQ(rank::RankConfigData::NameOf(16), "Andrew");
    EXPECT_EQ(rank::RankConfigData::NameOf(17), "");
}

// Design numbers run from 1 to 9 and then start over, so the tenth trophy is the second of design
// 1. needPlayIndex gives the design waiting to be presented, or -1 when none is.
TEST(TrophyDataTest, TrophiesGoToTheNineDesignsInTurn) {
    TrophyData trophies;
    trophies.Init();
    EXPECT_EQ(trophies.needPlayIndex(), -1);
    struct Step {
        int added;  // trophies added so far
        int32_t presented;
        int32_t design;
        int32_t count;
    };
    // The added column is a running total, not an amount per row: the loop below adds 1, then 8,
    // then 1 trophy to the same object.
    const Step steps[] = {{1, 1, 1, 1}, {9, 9, 9, 1}, {10, 1, 1, 2}};
    int added = 0;
    for (const Step& s : steps) {
        while (added < s.added) {
            trophies.Add();
            ++added;
        }
        EXPECT_EQ(trophies.needPlayIndex(), s.presented) << s.added;
        EXPECT_EQ(trophies.GetCount(s.design), s.count) << s.added;
    }
    // The season starts at 1 and each trophy moves it on by one, without wrapping at nine: ten
    // trophies give 11.
    EXPECT_EQ(trophies.seasonIndex, 11);
    // Designs 0 and 10 are just outside the range and read as zero instead of reaching past the
    // counters.
    EXPECT_EQ(trophies.GetCount(0), 0);
    EXPECT_EQ(trophies.GetCount(10), 0);
    trophies.SetPlayed();
    EXPECT_EQ(trophies.needPlayIndex(), -1);
}

// Two hundred seeds give the random draw many chances to break a range or repeat a value. Ten
// spectators and 26 comments are enough to fill the longest list of nine without repeats.
TEST(ContestReplayItemDataTest, ASavedShowDrawsThreeToNineCommentsWithoutRepeats) {
    std::set<std::size_t> counts;
    for (uint32_t seed = 1; seed <= 200; ++seed) {
        eng::Random::Seed(seed);
        ContestReplayItemData show;
        // The list starts with one entry, so a call that did nothing would fail the minimum of
        // three below.
        show.talkData = {{1, 1}};
        show.SetRandomTalk();
        std::set<int32_t> roles;
        std::set<int32_t> talks;
        for (const ReplayTalkItemData& talk : show.talkData) {
            EXPECT_TRUE(talk.roleIndex >= 1 && talk.roleIndex <= 10) << talk.roleIndex;
            EXPECT_TRUE(talk.talkIndex >= 1 && talk.talkIndex <= 26) << talk.talkIndex;
            roles.insert(talk.roleIndex);
            talks.insert(talk.talkIndex);
        }
        ASSERT_TRUE(show.talkData.size() >= 3 && show.talkData.size() <= 9) << seed;
        // A set drops duplicates, so it matches the list in size only when no value came up twice.
        EXPECT_EQ(roles.size(), show.talkData.size()) << "no spectator twice, seed " << seed;
        EXPECT_EQ(talks.size(), show.talkData.size()) << "no comment twice, seed " << seed;
        counts.insert(show.talkData.size());
    }
    EXPECT_GT(counts.size(), 1u) << "the count is drawn";
}

// A plain name has no slash or backslash and no pair of dots anywhere, so x..png is refused
// although it names no other folder. An empty name is refused as well.
TEST(ContestReplayItemDataTest, OnlyAPlainFileNameIsAScreenshotPath) {
    struct Case {
        const char* path;
        bool plain;
    };
    const Case cases[] = {
        {"shot_3.png", true}, {"", false},         {"../x", false},        {"..", false},
        {"a/b.png", false},   {"a\\b.png", false}, {"/etc/passwd", false}, {"x..png", false},
    };
    for (const Case& c : cases) {
        ContestReplayItemData show;
        show.shotPath = c.path;
        EXPECT_EQ(show.HasPlainShotPath(), c.plain) << c.path;
    }
}

}  // namespace
}  // namespace game::test

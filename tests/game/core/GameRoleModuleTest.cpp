/*
 * These tests follow the player's role record from first start through saving, reloading and
 * repair. GameRoleModule loads the GameRoleData row when it is made, fills in and saves defaults
 * when there is none, and otherwise mends values the contest could not use. Later changes stay in
 * memory until SaveState writes them. Making a second module over the same database plays the part
 * of a restart, and the console lines tell which path a load took.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>

#include "game/core/GameRoleModule.h"
#include "game/core/RecordFixture.h"
#include "meta/Json.h"

namespace game::test {
namespace {

class GameRoleModuleTest : public RecordFixture {
protected:
    // Reads the stored row, not a module's memory, so it shows what the next start would find.
    // EXPECT is used because GoogleTest's ASSERT macros return without a value and do not compile
    // in a function that returns one.
    meta::Json SavedJson() const {
        meta::Json json;
        EXPECT_TRUE(meta::ParseJson(Saved("GameRoleData"), json));
        return json;
    }
};

// No SaveState is called here, so the row can only come from the module's own first start. Its
// keys and defaults are the stored format that later starts must be able to read.
TEST_F(GameRoleModuleTest, AFreshInstallSavesTheFirstStartValuesAtOnce) {
    const auto role = Make<GameRoleModule>();
    const meta::Json saved = SavedJson();

    std::vector<std::string> keys;
    for (const auto& [key, value] : saved.items()) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"inited", "roleName", "curRoleIndex", "likes",
                                              "makeUpData", "replayData", "rankData",
                                              "contestSaveData", "trophyData"}));
    EXPECT_EQ(saved["inited"], true);
    EXPECT_EQ(saved["roleName"], "You");
    EXPECT_EQ(saved["curRoleIndex"], 0);
    EXPECT_EQ(saved["likes"], 5000);

    const meta::Json& makeup = saved["makeUpData"];
    EXPECT_EQ(makeup["hairColorIndex"], 1);
    // Category and index are gathered as pairs in list order, so the check covers the order of the
    // makeup entries as well as their values.
    std::vector<std::pair<int, int>> entries;
    for (const meta::Json& item : makeup["makeupDataList"])
        entries.emplace_back(item["category"].get<int>(), item["index"].get<int>());
    EXPECT_EQ(entries, (std::vector<std::pair<int, int>>{
                           {7, 1}, {4, 0}, {3, 0}, {5, 0}, {6, 0}, {8, 0}, {9, 0}, {10, 0}}));

    EXPECT_EQ(saved["replayData"], meta::Json::parse(R"({"replayData": []})"));
    EXPECT_EQ(saved["contestSaveData"],
              meta::Json::parse(R"({"showRank": false, "contestFiled": false,
                  "contestFiled_first": false, "eliminationIndex": -1, "contestMode": 0,
                  "stepPlayedList": [], "stepIndexPlayedList": [], "IsHighDevice": true,
                  "IsDeviceInit": false})"));
    EXPECT_EQ(saved["trophyData"],
              meta::Json::parse(
                  R"({"m_CountData": [0, 0, 0, 0, 0, 0, 0, 0, 0], "seasonIndex": 1,
                      "needPlay": false})"));
    EXPECT_TRUE(console.Contains("GameRoleData->Init"));
}

// The first draw is random and no seed is set, so twenty fresh records are checked for rules that
// must hold whatever is drawn. Entries carry the indices 1 to 16, one more than their position in
// the list.
TEST_F(GameRoleModuleTest, TheFirstLadderHoldsSixteenAndDrawsThreeRivalsOtherThanThePlayer) {
    for (int run = 0; run < 20; ++run) {
        GameRoleData record;
        ASSERT_TRUE(record.Init());
        const RankData& rank = record.rankData;
        ASSERT_EQ(rank.m_ListData.size(), 16u);
        for (int i = 0; i < 16; ++i) {
            EXPECT_EQ(rank.m_ListData[static_cast<std::size_t>(i)].index, i + 1);
            EXPECT_FALSE(rank.m_ListData[static_cast<std::size_t>(i)].failed);
        }
        // As a set the rivals lose any duplicates, so a size of three in both the list and the set
        // means three different rivals.
        const std::set<int32_t> rivals(rank.competitorList.begin(), rank.competitorList.end());
        EXPECT_EQ(rank.competitorList.size(), 3u);
        EXPECT_EQ(rivals.size(), 3u) << "no rival twice";
        EXPECT_FALSE(rivals.contains(RankData::kPlayerIndex));
        EXPECT_TRUE(
            std::all_of(rivals.begin(), rivals.end(), [](int32_t i) { return i >= 1 && i <= 16; }));
        EXPECT_EQ(rank.role02, (std::vector<int32_t>{1, 2}));
        EXPECT_EQ(rank.role03, (std::vector<int32_t>{0, 1, 2}));
        // The last list is partly random: 0 and 1 stay in front, while 2 and 3 may come in either
        // order, so both results are accepted.
        EXPECT_TRUE(rank.role04 == (std::vector<int32_t>{0, 1, 2, 3}) ||
                    rank.role04 == (std::vector<int32_t>{0, 1, 3, 2}));
    }
}

// The scope ends the first module, so the second can take its values only from the saved row. The
// text is also compared before and after, since a load that rewrote an intact record would go
// unnoticed in the values alone.
TEST_F(GameRoleModuleTest, ASecondStartKeepsTheSavedRecordAndWritesNoDefaults) {
    {
        const auto role = Make<GameRoleModule>();
        role->SetLikes(7200);
        role->SetRoleName("Mia");
        role->ContestSaveData().stepPlayedList.push_back("flexibility");
        ASSERT_TRUE(role->SaveState());
    }
    const std::string before = Saved("GameRoleData");
    // The first module has already logged one Init, so the count must stay the same rather than be
    // zero.
    const int initLines = console.Count("GameRoleData->Init");

    const auto role = Make<GameRoleModule>();
    EXPECT_EQ(role->Likes(), 7200);
    EXPECT_EQ(role->RoleName(), "Mia");
    EXPECT_EQ(role->ContestSaveData().stepPlayedList, std::vector<std::string>{"flexibility"});
    EXPECT_EQ(Saved("GameRoleData"), before);
    EXPECT_EQ(console.Count("GameRoleData->Init"), initLines);
}

// One bad field does not cost the player the record: the name is kept, while likes, a text instead
// of a number, reads 0 and not the 5000 of a first start. Look 7 is readable but outside the four
// looks 0 to 3, so it becomes 0 with a warning.
TEST_F(GameRoleModuleTest, AStoredRowWithBadFieldsKeepsWhatReadsAndANoLookIndexReadsZero) {
    Store("GameRoleData",
          R"({"inited": true, "roleName": "Mia", "likes": "many", "curRoleIndex": 7})");
    const auto role = Make<GameRoleModule>();
    EXPECT_EQ(role->RoleName(), "Mia");
    EXPECT_EQ(role->Likes(), 0) << "the bad field keeps its constructor default";
    EXPECT_EQ(role->CurRoleIndex(), 0);
    EXPECT_TRUE(console.Contains("GameRoleData read in part"));
    EXPECT_TRUE(console.Contains("curRoleIndex [7]"));
    EXPECT_FALSE(console.Contains("GameRoleData->Init")) << "not a new record";
}

// When the role row cannot be used at all, it is copied to state_aside together with the rules
// row, and both start anew, so that a fresh role is not paired with old level progress. The
// general record is not part of this and keeps its text.
TEST_F(GameRoleModuleTest, AnUnusableRowIsSetAsideAndTheRoleStartsAgainWithTheRulesRecord) {
    struct Case {
        const char* what;
        std::optional<std::string> stored;  // none: SQL null
        const char* why;
    };
    const Case cases[] = {
        {"unreadable", "{not json", "it does not read: "},
        {"no object", "[1, 2]", "it does not read: "},
        {"null", std::nullopt, "its data is null"},
    };
    const std::string rules = R"({"RecordVersion":1,"LevelRecordData":{"CurrLevel":{"Level":2}}})";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The database is shared by the three cases, so the rows set aside by the previous one are
        // removed first. Otherwise the query below would list them too.
        dbtest::Sql(files.Local(), "DELETE FROM state_aside");
        Store("gameGLDState", rules);
        Store("GameRecordState", R"({"SaveStr":"{\"age\":9}"})");
        // Store takes a text, so the null case first stores an empty one to create the row, then
        // sets its data to NULL with SQL.
        Store("GameRoleData", c.stored.value_or(""));
        if (!c.stored) {
            dbtest::Sql(files.Local(),
                        "UPDATE state SET state_data = NULL WHERE state_id = 'GameRoleData'");
        }
        console.Clear();
        const auto role = Make<GameRoleModule>();

        // Each result line holds the record's id, its old data and whether the reason begins with
        // the expected words, since instr gives 1 for a match at the start. The role row comes
        // first and ends in 1. The rules row follows and ends in 0, because its reason is a
        // different one.
        EXPECT_EQ(dbtest::SqlText(files.Local(),
                                  "SELECT state_aside_state_id, ifnull(state_aside_data, 'NULL'), "
                                  "instr(state_aside_reason, '" +
                                      std::string(c.why) +
                                      "') = 1 FROM state_aside ORDER BY state_aside_id"),
                  "GameRoleData|" + c.stored.value_or("NULL") + "|1\ngameGLDState|" + rules + "|0");
        EXPECT_EQ(console.Count("Error in GameRoleModule.Load: - the stored row is set aside"), 1);
        EXPECT_EQ(role->RoleName(), "You");
        EXPECT_EQ(role->Likes(), 5000);
        EXPECT_EQ(SavedJson()["inited"], true) << "the first start is saved";
        EXPECT_EQ(Saved("gameGLDState"), "{}") << "the rules start again with the role";
        // The new record must be a working one: a change to it is saved and found by the next
        // module, with nothing left of the broken row in the way.
        role->SetLikes(6100);
        EXPECT_TRUE(role->SaveState());
        EXPECT_EQ(Make<GameRoleModule>()->Likes(), 6100);
        EXPECT_EQ(Saved("GameRecordState"), R"({"SaveStr":"{\"age\":9}"})");
    }
}

// Each module is a temporary that is gone at the end of its statement. The 5000 read by the second
// is the default the first saved when it was made, before its likes were set to 1.
TEST_F(GameRoleModuleTest, AChangeWithoutSaveStateIsLostAtTheNextStart) {
    Make<GameRoleModule>()->SetLikes(1);
    EXPECT_EQ(Make<GameRoleModule>()->Likes(), 5000);
}

TEST_F(GameRoleModuleTest, SavedShowsComeBackAsTheContestWroteThem) {
    // A row as earlier builds stored it: the show's keys as written, one key unknown to them.
    const auto entry = meta::Json::parse(
        R"({"type": 1, "season": 2, "level": 3, "shotPath": "show_1.png", "roleIndex": 2,
            "stepDataList": [{"type": 1, "index": 4, "keyFrames": [10, 40], "totalFrame": 90}],
            "dressList": ["shoe_01"], "makeupData": {"makeupDataList": [], "hairColorIndex": 3},
            "effectDataList": [{"aniIndex": 0, "effect_index": 2, "normalizedTime": 0.5}],
            "talkData": [{"roleIndex": 4, "talkIndex": 9}]})");
    // The row is built from a real first-start record with the raw show pushed into its JSON, so
    // everything around the show is in shape and no repair is expected.
    GameRoleData stored;
    ASSERT_TRUE(stored.Init());
    meta::Json row = meta::ToJson(stored);
    row["replayData"]["replayData"].push_back(entry);
    Store("GameRoleData", meta::DumpJson(row));
    {
        const auto role = Make<GameRoleModule>();
        ASSERT_EQ(role->ReplayData().replayData.size(), 1u);
        const ContestReplayItemData& show = role->ReplayData().replayData[0];
        EXPECT_EQ(show.type, ContestType::Cyrwheel);
        EXPECT_EQ(show.stepDataList.at(0).keyFrames, (std::vector<int32_t>{10, 40}));
        EXPECT_EQ(show.makeupData.hairColorIndex, 3);
        EXPECT_EQ(show.talkData, (std::vector<ReplayTalkItemData>{{4, 9}}));
        EXPECT_FALSE(role->CurReplayData) << "no show to replay at start";
        // The show is copied before it is changed, because the reference points into the very list
        // that is about to grow, and growing a vector can move its elements.
        ContestReplayItemData next = show;
        next.season = 5;
        role->ReplayData().AddContestReplayData(&next);
        // A null show is ignored: the saved list below holds two entries, not three.
        role->ReplayData().AddContestReplayData(nullptr);
        ASSERT_TRUE(role->SaveState());
    }
    const meta::Json saved = SavedJson()["replayData"]["replayData"];
    ASSERT_EQ(saved.size(), 2u);
    EXPECT_EQ(saved[0], entry) << "written back in the stored form";
    EXPECT_EQ(saved[1]["season"], 5);
    EXPECT_FALSE(console.Contains("GameRoleModule->Init:"));
}

// Each case stores one show with a single kind of damage. The show itself is kept, and only the
// part a replay could not use is reset or dropped, with a warning that names the value or the
// number dropped.
TEST_F(GameRoleModuleTest, StoredShowsArePutInShapeForTheirReplayEachRepairWarned) {
    struct Case {
        const char* what;
        const char* show;
        const char* expected;
        const char* line;
    };
    // Comments need a roleIndex from 1 to 10 and a talkIndex from 1 to 26, so of the four only the
    // pair 10 and 26, on the upper limits, stays. An effect's aniIndex must be the position of a
    // move in the show: with one move only 0 fits, so 1 and -1 are dropped.
    const Case cases[] = {
        {"a look outside 0..3", R"({"roleIndex": 4})", R"({"roleIndex": 0})", "roleIndex [4]"},
        {"a negative look", R"({"roleIndex": -1})", R"({"roleIndex": 0})", "roleIndex [-1]"},
        {"comments outside their ranges",
         R"({"talkData": [{"roleIndex": 0, "talkIndex": 3}, {"roleIndex": 10, "talkIndex": 26},
             {"roleIndex": 11, "talkIndex": 1}, {"roleIndex": 1, "talkIndex": 27}]})",
         R"({"talkData": [{"roleIndex": 10, "talkIndex": 26}]})", "3 comments"},
        {"effects of moves the show lacks",
         R"({"stepDataList": [{"index": 1}], "effectDataList": [{"aniIndex": 0, "effect_index": 1},
             {"aniIndex": 1, "effect_index": 2}, {"aniIndex": -1, "effect_index": 3}]})",
         R"({"effectDataList": [{"aniIndex": 0, "effect_index": 1, "normalizedTime": 0.0}]})",
         "2 effects"},
    };
    for (const Case& c : cases) {
        console.Clear();
        GameRoleData stored;
        ASSERT_TRUE(stored.Init());
        meta::Json row = meta::ToJson(stored);
        row["replayData"]["replayData"].push_back(meta::Json::parse(c.show));
        Store("GameRoleData", meta::DumpJson(row));

        const auto role = Make<GameRoleModule>();
        ASSERT_EQ(role->ReplayData().replayData.size(), 1u) << c.what;
        const meta::Json show = meta::ToJson(role->ReplayData().replayData[0]);
        const meta::Json expected = meta::Json::parse(c.expected);
        // Only the keys named in the expected text are compared. The show's other fields take
        // their defaults and are not part of the case.
        for (const auto& [key, value] : expected.items()) EXPECT_EQ(show[key], value) << c.what;
        EXPECT_TRUE(console.Contains(c.line)) << c.what;
        // Repairs are made in memory only, so loading alone leaves the row as it was.
        EXPECT_EQ(Saved("GameRoleData"), meta::DumpJson(row)) << c.what << ": kept until a save";
    }
}

// Several kinds of damage are put into one record, to show that each is repaired without
// disturbing the others or the values that were still good.
TEST_F(GameRoleModuleTest, AStoredRecordIsPutInShapeForTheContestAndKeptUntilTheNextSave) {
    GameRoleData stored;
    ASSERT_TRUE(stored.Init());
    stored.trophyData.m_CountData = {2, 1};
    // Position 5 holds index 6. Taking it out moves only the entries after it, so position 2 in
    // the next lines is still index 3.
    stored.rankData.m_ListData.erase(stored.rankData.m_ListData.begin() + 5);  // index 6 gone
    stored.rankData.m_ListData[2].failed = true;                               // index 3
    stored.rankData.m_ListData[2].failedShow = true;
    // Only 7 and 9 survive from this list: the second 7 is a repeat, 0 and 17 lie outside the
    // ladder, and 4 is dropped as well. The list is not filled up to three again.
    stored.rankData.competitorList = {7, 7, 4, 0, 17, 9};
    stored.contestSaveData.eliminationIndex = 40;
    const std::string text = meta::ToJsonText(stored);
    Store("GameRoleData", text);

    const auto role = Make<GameRoleModule>();
    // The two known counters stay in front and zeros are added until there is one for each of the
    // nine designs.
    EXPECT_EQ(role->TrophyData().m_CountData, (std::vector<int32_t>{2, 1, 0, 0, 0, 0, 0, 0, 0}));
    const RankData& rank = role->RankData();
    ASSERT_EQ(rank.m_ListData.size(), 16u);
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(rank.m_ListData[static_cast<std::size_t>(i)].index, i + 1);
    EXPECT_TRUE(rank.IsFailed(3)) << "known flags are kept";
    EXPECT_FALSE(rank.GetFailedShowEnbale(3));
    // The entry that was gone is back with its flags cleared, as if that rival had never failed.
    EXPECT_FALSE(rank.IsFailed(6));
    EXPECT_EQ(rank.competitorList, (std::vector<int32_t>{7, 9}));
    EXPECT_EQ(role->ContestSaveData().eliminationIndex, -1);
    for (const char* line : {"m_CountData holds 2 counters", "m_ListData is not the sixteen",
                             "competitorList entries", "eliminationIndex [40]"})
        EXPECT_TRUE(console.Contains(line)) << line;
    EXPECT_EQ(Saved("GameRoleData"), text) << "the stored text stays until the next save";

    // This save writes the mended record, so the next module starts from the repaired list.
    ASSERT_TRUE(role->SaveState());
    EXPECT_EQ(Make<GameRoleModule>()->RankData().competitorList, (std::vector<int32_t>{7, 9}));
}

// The counterpart of the repair tests: an eliminationIndex of 12 is in range and must stay, where
// 40 was reset to -1. The drawn rivals are compared with the first module's, so a load that drew
// again would be noticed.
TEST_F(GameRoleModuleTest, AnInShapeRecordLoadsWithoutRepairs) {
    const auto first = Make<GameRoleModule>();
    first->ContestSaveData().eliminationIndex = 12;
    ASSERT_TRUE(first->SaveState());
    const auto role = Make<GameRoleModule>();
    EXPECT_EQ(role->ContestSaveData().eliminationIndex, 12);
    EXPECT_EQ(role->RankData().competitorList, first->RankData().competitorList);
    EXPECT_FALSE(console.Contains("GameRoleModule->Init:"));
}

// Clone returns the record through a more general type, and the cast by reference throws if the
// copy is not a GameRoleData. The texts are compared before the copy is changed. Then its makeup
// list is emptied, and the record must still have its own eight entries.
TEST_F(GameRoleModuleTest, ACopyOfTheRecordSharesNothingWithIt) {
    GameRoleData record;
    ASSERT_TRUE(record.Init());
    const auto copy = record.Clone();
    auto& copied = dynamic_cast<GameRoleData&>(*copy);
    EXPECT_EQ(meta::ToJsonText(copied), meta::ToJsonText(record));
    copied.makeUpData.makeupDataList.clear();
    EXPECT_EQ(record.makeUpData.makeupDataList.size(), 8u);
    // Init reports whether it filled the record, so a second call gives false and cannot overwrite
    // a player's values with defaults.
    EXPECT_FALSE(record.Init()) << "an inited record is left alone";
}

}  // namespace
}  // namespace game::test

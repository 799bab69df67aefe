// The achievement tiers over the shipped "GameCenterRecord" row, with a games-service double
// that keeps every progress report: each crossed tier is reported once, lowest first, after it
// is on record.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "data/db/GameDbFixture.h"
#include "engine/App.h"
#include "engine/SceneObject.h"
#include "game/RulesFixture.h"
#include "game/core/common/GameCenter.h"
#include "game/core/common/GameCenterData.h"
#include "game/core/common/GameCenterRecordModel.h"
#include "kernel/interfaces/IDebugLog.h"
#include "kernel/interfaces/IGcGpgsService.h"
#include "kit/core/KitSignals.h"
#include "kit/core/QuibRoot.h"
#include "kit/ui/QuibUINormalButton.h"

namespace game::test {
namespace {

// Keeps the reports; its age gate answer is the test's.
struct GamesService : kernel::IGcGpgsService {
    // Each entry joins name and progress with one space, as in "achievement_winner 100";
    // Reported() takes it apart again.
    std::vector<std::string> reports;  // "name progress"
    // One flag answers both AgeGateAgeSelected and IsGcGpgsAllowed, so the double never has an age
    // selected and yet refuses.
    bool allowed = true;
    int leaderboards = 0, achievementScreens = 0;
    void ShowAgeGatePopup() override {}
    bool AgeGateAgeSelected() const override { return allowed; }
    void SetAgeGateAge(int32_t, bool) override {}
    void SetLeaderboardScoreByName(const std::string&, int32_t) override {}
    bool IsGcGpgsAllowed() const override { return allowed; }
    void ShowLeaderboard() override { ++leaderboards; }
    void ShowAchievements() override { ++achievementScreens; }
    void SetAchievementProgressByName(const std::string& name, int32_t progress) override {
        reports.push_back(name + " " + std::to_string(progress));
    }
    // Hands over the reports and leaves the list empty, so each check sees just what came in since
    // the previous one.
    std::vector<std::string> Take() { return std::exchange(reports, {}); }
};

using Names = std::vector<std::string>;

// Keeps the lines written to the on-screen debug log.
struct DebugLines : kernel::IDebugLog {
    Names lines;
    void Log(std::string_view text) override { lines.emplace_back(text); }
};

// Puts the two doubles and the record model under the tier rules. Tests feed events through
// Tiers(), then compare what the service was sent with what the database row holds.
class GameCenterDataTest : public RulesFixture {
protected:
    void SetUp() override {
        Game().Injection().Bind<GameCenterRecordModel>().ToSingleton();
        kernel::IGcGpgsService::Install(&service);
        kernel::IDebugLog::Install(&debugLog);
    }
    // The service and the log are members of this fixture, so the installed pointers are cleared
    // before those members are destroyed.
    void TearDown() override {
        kernel::IDebugLog::Install(nullptr);
        kernel::IGcGpgsService::Install(nullptr);
    }

    static GameCenterData& Tiers() { return GameCenterData::Instance(); }
    // The reports since the last call, by achievement name.
    Names Reported() {
        Names names;
        for (const std::string& report : service.Take()) {
            // Every report is expected to carry progress 100, which is why the last four
            // characters can be cut off: "achievement_winner 100" becomes "achievement_winner".
            EXPECT_EQ(report.substr(report.size() - 4), " 100") << report;
            names.push_back(report.substr(0, report.size() - 4));
        }
        return names;
    }
    // Reads the row by SQL and not through the model, so a match shows that the state was really
    // saved.
    std::string Record() const {
        return dbtest::SqlText(files.Local(),
                               "SELECT state_data FROM state WHERE state_id = 'GameCenterRecord'");
    }
    // Writes the row behind the model's back. A live model keeps its own state until Restart(),
    // and its next save replaces this text. The JSON goes into a quoted SQL literal, so it must
    // not contain a single quote.
    void StoreRecord(const std::string& json) const {
        dbtest::Sql(files.Local(), "UPDATE state SET state_data = '" + json +
                                       "' WHERE state_id = 'GameCenterRecord'");
    }
    // A new run: the model is made again and reads the stored row.
    void Restart() {
        // Dropping the binding lets go of the singleton, so the next use builds a new model from
        // the row.
        Game().Injection().Unbind<GameCenterRecordModel>();
        Game().Injection().Bind<GameCenterRecordModel>().ToSingleton();
    }

    GamesService service;
    DebugLines debugLog;
};

// The cases run in order on one record, and later ones depend on earlier ones: "the same count
// again" reports nothing only because 14 was already handled.
TEST_F(GameCenterDataTest, TheCountFormReportsEachTierItReachesOnceLowestFirst) {
    struct Case {
        const char* what;
        const char* family;
        int count;
        Names reported;
    };
    // The superstar tiers lie at 6, 11 and 14, so 5 reaches none and 14 reaches all three in one
    // call. Fashionista has tiers at 5 and 25: 5 counts as reached, 24 adds nothing and 25 adds
    // the second.
    const Case cases[] = {
        {"below the first tier", GameCenterData::KEY_SUPERSTAR, 5, {}},
        {"three tiers at once",
         GameCenterData::KEY_SUPERSTAR,
         14,
         {"achievement_superstar_i", "achievement_superstar_ii", "achievement_superstar_iii"}},
        {"the same count again", GameCenterData::KEY_SUPERSTAR, 14, {}},
        {"a lower count", GameCenterData::KEY_SUPERSTAR, 3, {}},
        {"exactly the first tier",
         GameCenterData::KEY_FASHIONISTA,
         5,
         {"achievement_fashionista_i"}},
        {"just below the second", GameCenterData::KEY_FASHIONISTA, 24, {}},
        {"the second", GameCenterData::KEY_FASHIONISTA, 25, {"achievement_fashionista_ii"}},
        {"a family the table lacks", "key_unknown", 100, {}},
        {"the all-star key as spelt", "key_allttar", 2, {"achievement_allstar_i"}},
        {"the all-star key spelt right is unknown", "key_allstar", 8, {}},
    };
    for (const Case& c : cases) {
        Tiers().AddUserData(c.family, c.count);
        EXPECT_EQ(Reported(), c.reported) << c.what;
    }
    // The count data holds the thresholds that were reached, not the counts passed in: a single
    // call with 14 leaves [6,11,14]. Unknown families leave no entry.
    EXPECT_EQ(Record(),
              R"({"m_HistoryData":{},"m_CountData":{"key_allttar":[2],"key_fashionista":[5,25],)"
              R"("key_superstar":[6,11,14]},"m_RoleBehaviorData":{},"m_PendingData":[]})");
    // The on-screen log gets a line when a tier is newly reached, so repeating the count 14 must
    // not add a second one.
    EXPECT_EQ(std::count(debugLog.lines.begin(), debugLog.lines.end(), "achievement_superstar_ii"),
              1);
}

TEST_F(GameCenterDataTest, ACountThatReportsNothingNewSavesNothing) {
    // Reaches the first tier at 6. The later count of 10 is then above a recorded tier but still
    // below the next one at 11.
    Tiers().AddUserData(GameCenterData::KEY_SUPERSTAR, 6);
    (void)Reported();
    // The marker replaces the saved row while the model keeps its state. Any save, even one of
    // unchanged data, would overwrite it, so finding it intact proves that nothing was written.
    StoreRecord(R"({"marker":true})");
    Tiers().AddUserData(GameCenterData::KEY_SUPERSTAR, 10);
    Tiers().AddUserData("key_unknown", 3);
    EXPECT_EQ(Record(), R"({"marker":true})");
    EXPECT_TRUE(Reported().empty());
}

// Each call adds one to the family's counter, and the new total is tested against the tiers.
// Winner has tiers at 1 and 2 with unrelated names, saveyourself has one at 1, so the third round
// reports nothing.
TEST_F(GameCenterDataTest, BehavioursCountUpAndReportTheirTiersOnce) {
    for (int show = 1; show <= 3; ++show) {
        Tiers().AddRoleBehavior(GameCenterData::KEY_WINNER);
        Tiers().AddRoleBehavior(GameCenterData::KEY_SAVEYOURSELF);
        const Names expected = show == 1   ? Names{"achievement_winner", "achievement_saveyourself"}
                               : show == 2 ? Names{"achievement_timeandagain"}
                                           : Names{};
        EXPECT_EQ(Reported(), expected) << "season change " << show;
    }
    // A behaviour is counted even if no tier belongs to its key: the record below shows
    // "key_unknown":1, though nothing is reported and no count data appears for it.
    Tiers().AddRoleBehavior("key_unknown");
    EXPECT_TRUE(Reported().empty());
    EXPECT_EQ(
        Record(),
        R"({"m_HistoryData":{},"m_CountData":{"key_saveyourself":[1],"key_winner":[1,2]},)"
        R"("m_RoleBehaviorData":{"key_saveyourself":3,"key_unknown":1,"key_winner":3},"m_PendingData":[]})");
}

TEST_F(GameCenterDataTest, ASavedRecordCarriesCountsAndReportedTiersIntoTheNextRun) {
    // The stored row says that tier 2 was reported and that three treatments were counted. It has
    // no pending list, which must load as empty; the save at the end writes the empty list out.
    StoreRecord(
        R"({"m_HistoryData":{},"m_CountData":{"key_mediccare":[2]},"m_RoleBehaviorData":{"key_mediccare":3}})");
    Restart();
    // The stored 3 becomes 4, which reaches the second tier. A counter that restarted at 0 would
    // give 1 and report nothing.
    Tiers().AddRoleBehavior(GameCenterData::KEY_MEDICCARE);
    EXPECT_EQ(Reported(), Names{"achievement_mediccare_ii"}) << "the fourth treatment";
    // Behaviour counts and plain counts share the list of reached tiers, so 2 is already covered
    // by the loaded [2] and is not reported again.
    Tiers().AddUserData(GameCenterData::KEY_MEDICCARE, 2);
    EXPECT_TRUE(Reported().empty()) << "already reported in an earlier run";
    EXPECT_EQ(Record(), R"({"m_HistoryData":{},"m_CountData":{"key_mediccare":[2,4]},)"
                        R"("m_RoleBehaviorData":{"key_mediccare":4},"m_PendingData":[]})");
}

// A refused report must survive a restart and still go out exactly once. The tier is put on record
// when it is reached, and its name stays in the pending list until the service may be used.
TEST_F(GameCenterDataTest, ATierReachedWhileTheGateRefusesWaitsOnRecordAndIsSentOnceAllowed) {
    service.allowed = false;
    Tiers().AddUserData(GameCenterData::KEY_SUPERSTAR, 6);
    // The repeat must not queue the name twice; the search below includes the closing bracket, so
    // it matches only a list with this single entry.
    Tiers().AddUserData(GameCenterData::KEY_SUPERSTAR, 6);
    EXPECT_TRUE(Reported().empty());
    EXPECT_NE(Record().find(R"("m_PendingData":["achievement_superstar_i"])"), std::string::npos);

    Restart();
    service.allowed = true;
    // The count brings no new tier, since 6 is already on record. The report comes from the
    // pending list that was read back from the row.
    Tiers().AddUserData(GameCenterData::KEY_SUPERSTAR, 6);
    EXPECT_EQ(Reported(), Names{"achievement_superstar_i"});
    // Asking for the pending reports again finds nothing left, because sending them emptied the
    // list.
    Tiers().SendPendingReports();
    Tiers().AddUserData(GameCenterData::KEY_SUPERSTAR, 6);
    EXPECT_TRUE(Reported().empty());
    EXPECT_NE(Record().find(R"("m_PendingData":[])"), std::string::npos);
}

// A history family counts distinct items, not calls. One item is below the first photofreak tier,
// two reach it, and ten reach the second and third as well.
TEST_F(GameCenterDataTest, HistoriesReportWhenTheirDistinctItemsFirstReachATier) {
    const char* family = GameCenterData::KEY_PHOTOFREAK;
    Tiers().AddUserData(family, "a");
    EXPECT_TRUE(Reported().empty());
    const std::string once = Record();

    // The single-item form and the list form feed the same history, so "a" is known to both.
    Tiers().AddUserData(family, "a");
    Tiers().AddUserData(family, Names{"a"});
    EXPECT_EQ(Record(), once) << "nothing new: not saved";

    // Equal text alone would not reveal a save that wrote the same contents again. With the marker
    // in the row, such a save would show.
    StoreRecord(R"({"marker":true})");
    Tiers().AddUserData(family, Names{"a"});
    EXPECT_EQ(Record(), R"({"marker":true})");

    // The duplicate inside one list counts once, so the history grows from 1 to 2 and not to 3.
    Tiers().AddUserData(family, Names{"b", "b"});
    EXPECT_EQ(Reported(), Names{"achievement_photofreak_i"}) << "one new item: 1 -> 2";
    EXPECT_NE(std::find(debugLog.lines.begin(), debugLog.lines.end(), "achievement_photofreak_i"),
              debugLog.lines.end());
    // Eight new items take the history from 2 to 10 in one call, and the two tiers passed on the
    // way are reported lowest first.
    Tiers().AddUserData(family, Names{"c", "d", "e", "f", "g", "h", "i", "j"});
    EXPECT_EQ(Reported(), (Names{"achievement_photofreak_ii", "achievement_photofreak_iii"}));
    // Without an item the key itself is stored as the item. The first call gives one distinct
    // entry and reaches the tier at 1; the second adds nothing.
    Tiers().AddUserData(GameCenterData::KEY_SAVEYOURSELF);
    Tiers().AddUserData(GameCenterData::KEY_SAVEYOURSELF);
    EXPECT_EQ(Reported(), Names{"achievement_saveyourself"}) << "the key is its own item";
    EXPECT_NE(Record().find(R"("key_saveyourself":["key_saveyourself"])"), std::string::npos)
        << Record();
}

TEST_F(GameCenterDataTest, WithoutARecordModelEventsAreDroppedWithAnError) {
    // With the binding gone there is nowhere to put a reached tier on record, so nothing may be
    // reported either, not even for 14, which would otherwise reach three tiers.
    Game().Injection().Unbind<GameCenterRecordModel>();
    Tiers().AddRoleBehavior(GameCenterData::KEY_WINNER);
    Tiers().AddUserData(GameCenterData::KEY_SUPERSTAR, 14);
    EXPECT_TRUE(Reported().empty());
    EXPECT_TRUE(console.Contains("GameCenterData->AddRoleBehavior: no GameCenterRecordModel"));
    Game().Injection().Bind<GameCenterRecordModel>().ToSingleton();
}

// Adds what the profile view needs to the tier fixture: the button signals it listens to and a
// platform name that tests may change.
class GameCenterViewTest : public GameCenterDataTest {
protected:
    void SetUp() override {
        GameCenterDataTest::SetUp();
        Game().Injection().Bind<kit::QuibUIButtonClickSignal>().ToSingleton();
        Game().Injection().Bind<kit::QuibUIButtonTriggerClickSignal>().ToSingleton();
        // The platform name is global to the app, so it is kept here and put back in TearDown;
        // otherwise a test's choice would leak into later tests.
        platform = eng::App::Platform();
    }
    void TearDown() override {
        eng::App::SetPlatform(platform);
        GameCenterDataTest::TearDown();
    }
    // The profile's view with both button groups, started.
    GameCenter* MakeView() {
        eng::SceneObject* profile = eng::SceneObject::Create("Profile");
        auto* view = profile->AddComponent<GameCenter>();
        // Both groups are assigned before the frame runs, because the view chooses which one to
        // show when it starts.
        view->GameCenterIOS = eng::SceneObject::Create("GameCenterIOS", profile);
        view->GameCenterGP = eng::SceneObject::Create("GameCenterGP", profile);
        engine.RunFrames(1);
        return view;
    }
    // Dispatches the click signal directly instead of pressing the button, so only the view's
    // handling of the key is tested. The "numbered" button also gets a numeric id, to cover a
    // click that is not identified by key alone.
    void Click(const char* key) {
        auto* button = eng::SceneObject::Create(key)->AddComponent<kit::QuibUINormalButton>();
        button->SetButtonKey(key);
        if (std::string(key) == "numbered") button->SetButtonID(kit::QuibUIButtonID::Popup_Close);
        kit::QuibRoot::GetInstance<kit::QuibUIButtonClickSignal>()->Dispatch(button);
    }

    std::string platform;
};

TEST_F(GameCenterViewTest, OnlyThePlatformsGroupShowsAndOnlyForAnAllowedAge) {
    struct Case {
        const char* what;
        const char* platform;
        bool allowed;
        bool android, iphone;
    };
    // Android shows only the GP group and IPhonePlayer only the iOS group. A refusing gate hides
    // both even on a supported platform, and an unsupported platform hides both even for an
    // allowed age.
    const Case cases[] = {
        {"Android", "Android", true, true, false},
        {"iPhone", "IPhonePlayer", true, false, true},
        {"no age, or 12 and under", "Android", false, false, false},
        {"another platform", "LinuxPlayer", true, false, false},
    };
    for (const Case& c : cases) {
        // Platform and gate answer are set before MakeView(), which already runs the frame in
        // which the view reads them.
        eng::App::SetPlatform(c.platform);
        service.allowed = c.allowed;
        GameCenter* view = MakeView();
        EXPECT_EQ(view->GameCenterGP->ActiveSelf(), c.android) << c.what;
        EXPECT_EQ(view->GameCenterIOS->ActiveSelf(), c.iphone) << c.what;
    }
}

TEST_F(GameCenterViewTest, ItsKeyedButtonsOpenTheGamesServiceScreensWhileItShows) {
    GameCenter* view = MakeView();
    // Of the four clicks only the first two have keys the view knows. The other two must not raise
    // either counter, so each ends at 1.
    Click("Profile_GameCenter");
    Click("Profile_Achievement");
    Click("Profile_Other");
    Click("numbered");
    EXPECT_EQ(service.leaderboards, 1);
    EXPECT_EQ(service.achievementScreens, 1);

    view->Owner()->SetActive(false);
    Click("Profile_GameCenter");
    EXPECT_EQ(service.leaderboards, 1) << "a hidden profile ignores clicks";
}

// Works on the record data alone, without model or database; the null third argument leaves out
// whatever would be told of an addition.
TEST(GameCenterRecordDataTest, ACopyIsItsOwnAndTheLogCountsEachHistory) {
    GameCenterRecordData record;
    record.AddItem("key_a", Names{"x", "y"}, nullptr);
    record.AddItem("key_b", "z", nullptr);
    auto copy = record.Clone();
    // Clone() hands back a more general type, hence the cast. If the copy shared its lists with
    // the original, this "w" would make the original's key_a hold 3 items instead of 2.
    static_cast<GameCenterRecordData&>(*copy).AddItem("key_a", "w", nullptr);
    EXPECT_EQ(record.GetItemList("key_a").size(), 2u);
    EXPECT_EQ(record.ToLogString(), "GameCenter HistoryData:\nkey_a = 2\nkey_b = 1\n");
}

}  // namespace
}  // namespace game::test

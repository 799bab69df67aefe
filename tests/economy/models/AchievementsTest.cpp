// Achievement ids: the answer per platform and store, the first matching row winning, a name no
// row serves, and rows the game cannot use left out.
#include <gtest/gtest.h>

#include "economy/EconomyFixture.h"
#include "economy/models/AchievementsConfigModel.h"
#include "engine/App.h"

namespace economytest {
namespace {

// Lookups run against rows in the achievement_config table: Row writes them, Config() hands back
// the model that loads them, and the platform set on eng::App decides which store's rows may
// answer. The platform is static state shared with other tests, so the fixture notes it on
// construction and puts it back on destruction.
class Achievements : public EconomyFixture {
protected:
    // Done in the destructor so that the platform is put back even when an assertion ends the test
    // body early.
    ~Achievements() override { eng::App::SetPlatform(platform_); }
    economy::AchievementsConfigModel& Config() { return Model<economy::AchievementsConfigModel>(); }
    // The JSON is joined from the raw arguments without escaping, so a quote or backslash in one
    // of them would break the row. The id serves both as the table key and as the id field.
    void Row(const std::string& id, const std::string& name, const std::string& achievementId,
             const std::string& store) {
        AddConfig("achievement_config", id,
                  R"({"id":")" + id + R"(","name":")" + name + R"(","achievementId":")" +
                      achievementId + R"(","progress":100,"store":")" + store + R"("})");
    }

private:
    std::string platform_ = eng::App::Platform();
};

TEST_F(Achievements, EveryShippedTierHasAnIdOnBothStores) {
    const char* names[] = {
        "achievement_photofreak_i",  "achievement_photofreak_ii",  "achievement_photofreak_iii",
        "achievement_mediccare_i",   "achievement_mediccare_ii",   "achievement_mediccare_iii",
        "achievement_allstar_i",     "achievement_allstar_ii",     "achievement_allstar_iii",
        "achievement_fashionista_i", "achievement_fashionista_ii", "achievement_fashionista_iii",
        "achievement_superstar_i",   "achievement_superstar_ii",   "achievement_superstar_iii",
        "achievement_winner",        "achievement_timeandagain",   "achievement_saveyourself",
    };
    // With 18 names and 18 rows there is one row for each name. As the loop below wants an answer
    // on both platforms, a shipped row has to serve both stores. A new tier must be added to this
    // list too.
    EXPECT_EQ(Config().GetAllConfigs().size(), std::size(names));
    for (const char* platform : {"Android", "IPhonePlayer"}) {
        eng::App::SetPlatform(platform);
        for (const char* name : names) {
            EXPECT_FALSE(Config().GetAchievementId(name).empty()) << platform << " " << name;
        }
    }
    // A failed lookup logs a warning, so a count of zero covers the 36 lookups as well as the
    // load.
    EXPECT_EQ(console.Count("leaving out row"), 0);
    EXPECT_EQ(console.Count(eng::LogKind::Warning), 0);
}

TEST_F(Achievements, TheRunningStoreOrAllAnswersAndTheFirstRowWins) {
    // The table is emptied and refilled before Config() is first called, so the model loads these
    // rows.
    Sql("DELETE FROM achievement_config");
    Row("dual_ios", "dual", "A", "ios");
    Row("dual_google", "dual", "B", "google");
    Row("shared", "shared", "C", "all");
    // These two pairs hold the same kinds of row in opposite order. On iPhone "first" gives D and
    // "later" gives F, which shows that table order decides and that neither a store row nor an
    // all row is preferred. On Android "later" passes over F and gives G.
    Row("first_all", "first", "D", "all");
    Row("first_ios", "first", "E", "ios");
    Row("later_ios", "later", "F", "ios");
    Row("later_all", "later", "G", "all");
    Row("google_only", "google_only", "H", "google");
    struct Case {
        const char* what;
        const char* platform;
        const char* name;
        const char* id;
    } cases[] = {
        {"store rows on Android", "Android", "dual", "B"},
        {"store rows on iPhone", "IPhonePlayer", "dual", "A"},
        {"store rows on the desktop count as iPhone", "LinuxPlayer", "dual", "A"},
        {"an all row on Android", "Android", "shared", "C"},
        {"an all row on iPhone", "IPhonePlayer", "shared", "C"},
        {"an all row before a store row", "IPhonePlayer", "first", "D"},
        {"a store row before an all row", "IPhonePlayer", "later", "F"},
        {"the all row when the store row is another store's", "Android", "later", "G"},
        {"a row of the other store only", "IPhonePlayer", "google_only", ""},
        {"a row of the running store only", "Android", "google_only", "H"},
    };
    // The platform changes between lookups with no sync in between, so the store must be worked
    // out at lookup time, not kept from the load.
    for (const Case& c : cases) {
        eng::App::SetPlatform(c.platform);
        EXPECT_EQ(Config().GetAchievementId(c.name), c.id) << c.what;
    }
    eng::App::SetPlatform("Android");
    EXPECT_EQ(economy::AchievementsConfigModel::GetStoreType(), "google");
    eng::App::SetPlatform("IPhonePlayer");
    EXPECT_EQ(economy::AchievementsConfigModel::GetStoreType(), "ios");
}

TEST_F(Achievements, ANameNoRowServesAnswersEmptyWithAWarning) {
    eng::App::SetPlatform("Android");
    console.Clear();
    EXPECT_EQ(Config().GetAchievementId("achievement_ghost"), "");
    EXPECT_EQ(Config().GetAchievementId(""), "");
    // An empty name warns just like an unknown one, and nothing else may warn after the clear.
    EXPECT_EQ(console.Count(eng::LogKind::Warning), 2);
    EXPECT_TRUE(console.Contains(
        "AchievementsConfigModel.GetAchievementId - no achievement 'achievement_ghost' for store "
        "google"));
}

TEST_F(Achievements, RowsTheGameCannotUseAreLeftOut) {
    Sql("DELETE FROM achievement_config");
    Row("no_name", "", "X", "all");
    // This row stands before "good" under the same name and store "all". Were it kept, it would be
    // the first match and "win" would answer with an empty id.
    Row("no_id", "win", "", "all");
    Row("odd_store", "win", "Y", "windows");
    // Store names are compared with their case, so "ALL" is as unknown as "windows".
    Row("upper_store", "win", "Z", "ALL");
    Row("good", "win", "W", "all");
    // Text that breaks off in the middle must cost just its own row, not the rest of the table.
    AddConfig("achievement_config", "not_json", "{\"id\":");
    eng::App::SetPlatform("Android");
    EXPECT_EQ(Config().GetAchievementId("win"), "W");
    EXPECT_EQ(Config().GetAllConfigs().size(), 1u);
    EXPECT_TRUE(
        console.Contains("leaving out row 'no_name' of table achievement_config: no "
                         "achievement name"));
    EXPECT_TRUE(
        console.Contains("leaving out row 'no_id' of table achievement_config: no "
                         "achievement id"));
    EXPECT_TRUE(console.Contains(
        "leaving out row 'odd_store' of table achievement_config: unknown store 'windows'"));
    EXPECT_TRUE(console.Contains("leaving out row 'upper_store'"));
}

TEST_F(Achievements, ARowCopiesEveryFieldAndLogsThem) {
    Sql("DELETE FROM achievement_config");
    Row("r", "win", "W", "ios");
    const economy::AchievementsConfigData row = Config().GetConfig("r");
    EXPECT_EQ(row.ToLogString(),
              "{ Achievement: id:r name:win achievementId:Wprogress:100 store:ios}");
    // The log string carries all five fields, so equal strings mean that the clone took over each
    // of them.
    EXPECT_EQ(row.Clone()->ToLogString(), row.ToLogString());
}

}  // namespace
}  // namespace economytest

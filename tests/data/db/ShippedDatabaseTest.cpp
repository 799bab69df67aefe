// The database the build makes from content/db: every table, column, state row and sync key the
// game relies on.
#include <gtest/gtest.h>

#include "data/db/GameDbFixture.h"

namespace dbtest {
namespace {

// The path is built from a folder fixed at compile time, so the tests read the file the content
// build wrote there, whatever the working directory is.
const std::filesystem::path kShipped =
    std::filesystem::path(GLIMMER_CONTENT_DIR) / "StreamingAssets" / "DB" / "game.db";

std::string Columns(const std::string& table) {
    return SqlText(kShipped,
                   "SELECT group_concat(name, ',') FROM pragma_table_info('" + table + "')");
}

TEST(ShippedDatabase, HoldsTheBookkeepingTables) {
    EXPECT_EQ(SqlText(kShipped, "PRAGMA integrity_check"), "ok");
    // WAL mode is recorded in the database file itself, so "delete" shows that the file was not
    // left in WAL mode, which would need extra files beside it.
    EXPECT_EQ(SqlText(kShipped, "PRAGMA journal_mode"), "delete");
    EXPECT_EQ(Columns("db_version"), "db_version_version");
    // SqlText puts "|" between columns: "1|1" is exactly one row, whose version is at least 1.
    EXPECT_EQ(SqlText(kShipped, "SELECT count(*), min(db_version_version) >= 1 FROM db_version"),
              "1|1");
    EXPECT_EQ(Columns("state"), "state_id,state_data,state_sync");
    EXPECT_EQ(Columns("sync_info"), "sync_info_key,sync_info_value");
    EXPECT_EQ(Columns("state_aside"),
              "state_aside_id,state_aside_state_id,state_aside_data,state_aside_time,"
              "state_aside_reason");
    EXPECT_EQ(SqlText(kShipped, "SELECT count(*) FROM state_aside"), "0");
}

TEST(ShippedDatabase, HasAStateRowForEveryStateName) {
    for (const char* name :
         {"settingsState", "currencyState", "energyState", "inventoryState", "matchState",
          "progressState", "rewardState", "rateUsState", "socialState", "teamState",
          "GameCenterRecord", "GameRecordState", "gameGLDState", "GameRoleData", "QuibRecordState",
          "quibCurrencyState", "quibDressState"}) {
        // SQLite compares these ids case by case, so "GameRecordState" and "gameGLDState" must be
        // spelled exactly like this. "{}|0" is an empty record with sync 0, whereas a model's save
        // leaves 1.
        EXPECT_EQ(SqlText(kShipped,
                          std::string("SELECT state_data, state_sync FROM state WHERE state_id='") +
                              name + "'"),
                  "{}|0")
            << name;
    }
}

TEST(ShippedDatabase, HasARowForEverySyncKey) {
    for (const char* key : {"token", "lastStateUpdate", "lastConfigUpdate", "lastSharedStateUpdate",
                            "createdDate", "maxProgress", "configVersion"}) {
        // A count of 1 rules out a missing key as well as a duplicate one; the stored value is not
        // checked.
        EXPECT_EQ(
            SqlText(kShipped, std::string("SELECT count(*) FROM sync_info WHERE sync_info_key='") +
                                  key + "'"),
            "1")
            << key;
    }
}

TEST(ShippedDatabase, HasEveryConfigAndSharedStateTableWithItsColumns) {
    for (const std::string table :
         {"achievement_config", "category_config", "collectible_config", "event_config",
          "general_parameter_config", "item_config", "item_group_config", "leaderboard_config",
          "rank_config", "reward_config", "reward_item_config", "text_config", "zarn_config"}) {
        // Column names repeat the table name: "item_config" has "item_config_id,item_config_data"
        // and no sync column.
        EXPECT_EQ(Columns(table), table + "_id," + table + "_data");
    }
    for (const std::string table : {"event_state", "level_state", "relationship_state",
                                    "relationship_score_state", "request_state"}) {
        EXPECT_EQ(Columns(table), table + "_id," + table + "_data," + table + "_sync");
        // dflt_value holds the default as text. With 0 as default, a row inserted without a sync
        // value does not count as changed.
        EXPECT_EQ(SqlText(kShipped, "SELECT dflt_value FROM pragma_table_info('" + table +
                                        "') WHERE name='" + table + "_sync'"),
                  "0");
    }
}

}  // namespace
}  // namespace dbtest

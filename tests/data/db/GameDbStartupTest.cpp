// Start-up of the local database: first run, the refresh decision by version, the refresh itself
// and the files it meets.
#include <gtest/gtest.h>

#include <fstream>
#include <optional>

#include "data/db/GameDbFixture.h"
#include "engine/test/ConsoleCapture.h"
#include "engine/test/TestEngine.h"

namespace dbtest {
namespace {

using eng::test::ConsoleCapture;

// There is no WHERE, so whatever row db_version holds gets the number. Zero and negative versions
// can be set as well.
void SetVersion(const std::filesystem::path& file, int version) {
    Sql(file, "UPDATE db_version SET db_version_version = " + std::to_string(version));
}

// The player's file: the shipped one at `version` with a played state, a changed sync mark and a
// changed shared row, so that a test can tell what a refresh kept.
void MakePlayerFile(const DbFixture& fx, int version) {
    // Copies the shipped file as it is at this moment, so a test changes the shipped file after
    // this call if the two are to differ. copy_file throws if the target exists, so the call has
    // to come before any start in the same fixture.
    std::filesystem::create_directories(fx.Local().parent_path());
    std::filesystem::copy_file(fx.Shipped(), fx.Local());
    SetVersion(fx.Local(), version);
    // The two states get different sync statuses, 1 and 0, so that a carry which reset them all to
    // one value would show.
    Sql(fx.Local(),
        "UPDATE state SET state_data='{\"name\":\"played\"}', state_sync=1 WHERE "
        "state_id='settingsState';"
        "UPDATE state SET state_data='{\"coins\":7}', state_sync=0 WHERE state_id='currencyState';"
        "UPDATE sync_info SET sync_info_value='player mark' WHERE sync_info_key='lastStateUpdate';"
        "INSERT INTO event_state VALUES ('e1', '{\"score\":3}', 0);");
}

std::string PlayerStates(const std::filesystem::path& file) {
    return SqlText(file,
                   "SELECT state_id, state_data, state_sync FROM state "
                   "WHERE state_id IN ('settingsState', 'currencyState') ORDER BY state_id");
}

// Copy is a first run, with the shipped file taken as it is. Refresh puts the shipped file in
// place with the player's states carried over. Keep leaves the local tables alone.
enum class Outcome { Copy, Refresh, Keep };

struct VersionCase {
    const char* name;
    std::optional<int> local;    // none: no local file
    std::optional<int> shipped;  // none: no shipped file
    bool forceReset;
    Outcome outcome;
};

void PrintTo(const VersionCase& c, std::ostream* out) { *out << c.name; }

class StartupByVersion : public testing::TestWithParam<VersionCase> {};

TEST_P(StartupByVersion, RefreshesExactlyWhenDueAndAlwaysKeepsThePlayersStates) {
    const VersionCase& c = GetParam();
    DbFixture fx;
    // Comes before the shipped version is set, because the player's file is a copy of the shipped
    // one.
    if (c.local) MakePlayerFile(fx, *c.local);
    if (c.shipped) {
        SetVersion(fx.Shipped(), *c.shipped);
    } else {
        std::filesystem::remove(fx.Shipped());
    }
    ConsoleCapture console;
    auto options = fx.Options();
    options.forceReset = c.forceReset;
    data::GameDB db(options);
    ASSERT_TRUE(db.InitDB());

    const bool refreshed = c.outcome != Outcome::Keep;  // the local file holds the shipped tables
    // A first-run copy and a refresh both end with the shipped tables in place, so the log lines
    // are what tells them apart.
    EXPECT_EQ(console.Contains("GameDB - DB UPDATE DONE to Version"),
              c.outcome == Outcome::Refresh);
    EXPECT_EQ(console.Contains("GameDB No local DB copy over the source db"),
              c.outcome == Outcome::Copy);
    // sync_info and event_state are not carried over: after a refresh the mark is the shipped date
    // and the player's row e1 is gone. The states checked below are what survives.
    const std::string mark = SqlText(
        fx.Local(), "SELECT sync_info_value FROM sync_info WHERE sync_info_key='lastStateUpdate'");
    EXPECT_EQ(mark, refreshed ? "2015-01-01T12:00:00Z" : "player mark");
    EXPECT_EQ(SqlText(fx.Local(), "SELECT count(*) FROM event_state"), refreshed ? "0" : "1");
    // Without a local file there were no played states to keep.
    if (c.local) {
        // Carried with their sync statuses (the Outdated one stays Outdated).
        EXPECT_EQ(PlayerStates(fx.Local()),
                  "currencyState|{\"coins\":7}|0\nsettingsState|{\"name\":\"played\"}|1");
    }
    // A refresh from 3 to 5 gives 5. A kept file stays at its own number, so local 6 against
    // shipped 5 gives 6, and local -1 gives -1.
    const int expectedVersion =
        refreshed ? c.shipped.value_or(0) : c.local.value_or(c.shipped.value_or(0));
    EXPECT_EQ(db.CheckDBVersion(fx.Local()), expectedVersion);
    // The refresh builds its result in this temporary copy, which must be gone however start-up
    // went.
    EXPECT_FALSE(std::filesystem::exists(fx.persistent / "DB" / "tempDBCopy.db"));
}

// The edges of the rule: local version 0 is refreshed even from a shipped 0, which is not newer,
// while -1 is kept although 5 is above it. The force wins over equal versions and turns a first
// run into a refresh. With no shipped file the local one is kept, even at version 0.
INSTANTIATE_TEST_SUITE_P(
    Versions, StartupByVersion,
    testing::Values(
        VersionCase{"FirstRunCopiesTheShippedFile", std::nullopt, 5, false, Outcome::Copy},
        VersionCase{"LocalZeroIsRefreshed", 0, 5, false, Outcome::Refresh},
        VersionCase{"LocalZeroIsRefreshedEvenFromShippedZero", 0, 0, false, Outcome::Refresh},
        VersionCase{"OlderLocalIsRefreshed", 3, 5, false, Outcome::Refresh},
        VersionCase{"SameVersionIsKept", 5, 5, false, Outcome::Keep},
        VersionCase{"NewerLocalIsKept", 6, 5, false, Outcome::Keep},
        VersionCase{"NegativeLocalIsKept", -1, 5, false, Outcome::Keep},
        VersionCase{"ForceResetRefreshesWhateverTheVersions", 5, 5, true, Outcome::Refresh},
        VersionCase{"ForceResetOnFirstRunRefreshesFromNothing", std::nullopt, 5, true,
                    Outcome::Refresh},
        VersionCase{"NoShippedFileKeepsTheLocalFile", 3, std::nullopt, false, Outcome::Keep},
        VersionCase{"NoShippedFileKeepsALocalFileOfVersionZero", 0, std::nullopt, false,
                    Outcome::Keep}),
    [](const testing::TestParamInfo<VersionCase>& info) { return std::string(info.param.name); });

TEST(GameDbStartup, FirstRunLogsTheCopyAndTheConnection) {
    DbFixture fx;
    ConsoleCapture console;
    auto db = fx.Start();
    EXPECT_TRUE(console.Contains("GameDB Not found db:" + fx.Local().string()));
    EXPECT_TRUE(console.Contains("GameDB No local DB copy over the source db"));
    EXPECT_FALSE(console.Contains("GameDB Found newer version"));
    // The fixture's options wait 50 ms for a busy file; the text shows that the wait reaches the
    // connection.
    EXPECT_TRUE(
        console.Contains("URI=file:" + fx.Local().string() + ";Timeout=50;DefaultTimeout=50"));
    EXPECT_EQ(Dump(fx.Local()), Dump(fx.Shipped()));
}

TEST(GameDbStartup, TheDefaultConnectionTextWaitsOneSecond) {
    DbFixture fx;
    auto options = fx.Options();
    // Puts the default wait back in place of the fixture's shorter one, so that the default itself
    // is tested.
    options.busyTimeoutMs = data::GameDbOptions{}.busyTimeoutMs;
    ConsoleCapture console;
    auto db = fx.Start(options);
    EXPECT_EQ(db->ConnectionString(),
              "URI=file:" + fx.Local().string() + ";Timeout=1000;DefaultTimeout=1000");
}

TEST(GameDbStartup, RowsLeftInProgressGoBackToOutdated) {
    DbFixture fx;
    // The rows are marked in the shipped file, and the first run copies them, so start-up finds
    // them as an upload cut short would leave them.
    Sql(fx.Shipped(),
        "UPDATE state SET state_sync=2 WHERE state_id='energyState';"
        "INSERT INTO event_state VALUES ('e1', '{}', 2), ('e2', '{}', 0);");
    ConsoleCapture console;
    auto db = fx.Start();
    // An upload takes the rows with status 1. A row left at 2 would not be sent again, so start-up
    // sets it back to 1.
    EXPECT_EQ(SqlText(fx.Local(), "SELECT state_sync FROM state WHERE state_id='energyState'"),
              "1");
    // e2 was up to date and stays at 0: the reset touches the rows in progress and no others.
    EXPECT_EQ(
        SqlText(fx.Local(), "SELECT event_state_id, event_state_sync FROM event_state ORDER BY 1"),
        "e1|1\ne2|0");
}

TEST(GameDbStartup, RefreshBringsNewSeedRowsAndShippedTables) {
    DbFixture fx;
    MakePlayerFile(fx, 3);
    SetVersion(fx.Shipped(), 5);
    // Both rows are added after MakePlayerFile has made its copy, so the player's file lacks them
    // and they can reach it through the refresh alone.
    Sql(fx.Shipped(),
        "INSERT INTO state VALUES ('newState', '{\"seed\":1}', 0);"
        "INSERT INTO text_config VALUES ('hello', '{\"id\":\"hello\"}');");
    ConsoleCapture console;
    auto db = fx.Start();
    EXPECT_EQ(SqlText(fx.Local(), "SELECT state_data FROM state WHERE state_id='newState'"),
              "{\"seed\":1}");
    EXPECT_EQ(SqlText(fx.Local(), "SELECT text_config_id FROM text_config"), "hello");
    // The shipped file has rows for these two states as well; the player's values and sync
    // statuses must win over them.
    EXPECT_EQ(PlayerStates(fx.Local()),
              "currencyState|{\"coins\":7}|0\nsettingsState|{\"name\":\"played\"}|1");
    EXPECT_TRUE(
        console.Contains("GameDB Found newer version of database in assest, storing current state "
                         "and updating new configs"));
    EXPECT_TRUE(console.Contains("GameDB - Local DB copy exists - overriding"));
    EXPECT_TRUE(console.Contains("GameDB - DB UPDATE DONE to Version 5"));
    EXPECT_EQ(SqlText(fx.Local(), "PRAGMA integrity_check"), "ok");
}

TEST(GameDbStartup, RefreshKeepsTheRowsSetAsideAndTakesAFileFromBeforeThem) {
    struct Case {
        const char* what;
        // False stands for a file made before the table existed: the carry must then do without it
        // and leave the new table empty.
        bool asideTable;  // the player's file has the table of rows set aside
        const char* kept;
    };
    for (const Case c : {Case{"rows set aside", true,
                              "1|GameRoleData|{broken|2026-01-02T03:04:05Z|unreadable\n"
                              "2|quibDressState|NULL|2026-01-03T03:04:05Z|null"},
                         Case{"a file from before the table", false, ""}}) {
        SCOPED_TRACE(c.what);
        DbFixture fx;
        MakePlayerFile(fx, 1);
        SetVersion(fx.Shipped(), 5);
        if (c.asideTable) {
            // One row holds text that does not parse and the other a NULL, so both the exact bytes
            // and the absence of a value have to survive the carry.
            Sql(fx.Local(),
                "INSERT INTO state_aside VALUES (1, 'GameRoleData', '{broken', "
                "'2026-01-02T03:04:05Z', 'unreadable'), (2, 'quibDressState', NULL, "
                "'2026-01-03T03:04:05Z', 'null')");
        } else {
            Sql(fx.Local(), "DROP TABLE state_aside");
        }
        ConsoleCapture console;
        auto db = fx.Start();
        EXPECT_TRUE(console.Contains("GameDB - DB UPDATE DONE to Version 5"));
        // ifnull gives the missing value a visible text, so that a NULL turned into an empty
        // string would fail the comparison.
        EXPECT_EQ(SqlText(fx.Local(),
                          "SELECT state_aside_id, state_aside_state_id, "
                          "ifnull(state_aside_data, 'NULL'), state_aside_time, "
                          "state_aside_reason FROM state_aside ORDER BY 1"),
                  c.kept);
        EXPECT_EQ(PlayerStates(fx.Local()),
                  "currencyState|{\"coins\":7}|0\nsettingsState|{\"name\":\"played\"}|1");
        // A later copy goes after the carried ones.
        ASSERT_TRUE(db->SetStateAside("GameRoleData", std::string("{again"), "unreadable"));
        // Had the new row taken the id of a carried one, it would have been refused or would have
        // replaced it, and the count would fall short. With the table carried the two rows are
        // '{broken' and '{again'; without it there is the new one alone.
        EXPECT_EQ(SqlText(fx.Local(),
                          "SELECT count(*) FROM state_aside WHERE state_aside_data "
                          "IN ('{broken', '{again')"),
                  c.asideTable ? "2" : "1");
    }
}

TEST(GameDbStartup, ALeftoverRefreshCopyAndItsJournalAreDeletedFirst) {
    DbFixture fx;
    MakePlayerFile(fx, 3);
    SetVersion(fx.Shipped(), 5);
    const auto temp = fx.persistent / "DB" / "tempDBCopy.db";
    // Each stream is a temporary that closes at the end of its statement, so both files are
    // complete on disk before start-up looks at them.
    std::ofstream(temp) << "half a copy";
    std::ofstream(temp.string() + "-journal") << "a journal of the half copy";
    ConsoleCapture console;
    auto db = fx.Start();
    EXPECT_TRUE(console.Contains("GameDB - temp DB copy found - deleting"));
    EXPECT_FALSE(std::filesystem::exists(temp));
    // SQLite finds a rollback journal by the name of its database, so one left here could be
    // applied to the next copy made under the same name.
    EXPECT_FALSE(std::filesystem::exists(temp.string() + "-journal"));
    EXPECT_EQ(db->CheckDBVersion(fx.Local()), 5);
    EXPECT_EQ(SqlText(fx.Local(), "PRAGMA integrity_check"), "ok");
}

TEST(GameDbStartup, AFailingCarryLeavesTheLocalFileAsItWas) {
    DbFixture fx;
    MakePlayerFile(fx, 3);
    // A shipped state table without the sync column: the carry by column name cannot go through.
    Sql(fx.Shipped(),
        "DROP TABLE state; CREATE TABLE state (state_id TEXT PRIMARY KEY, state_data TEXT);"
        "UPDATE db_version SET db_version_version = 5;");
    // Taken once the player's file is finished and before start-up touches it. The comparison
    // covers the whole content, not just the states.
    const std::string before = Dump(fx.Local());
    ConsoleCapture console;
    auto db = fx.Start();
    EXPECT_EQ(Dump(fx.Local()), before);
    EXPECT_TRUE(console.Contains("GameDB - init failed:"));
    EXPECT_TRUE(console.Contains("GameDB - Local DB kept, refresh not applied"));
    EXPECT_FALSE(console.Contains("DB UPDATE DONE"));
    // The half-made copy is cleaned up after a failure too.
    EXPECT_FALSE(std::filesystem::exists(fx.persistent / "DB" / "tempDBCopy.db"));
    // and the game goes on with the player's file
    EXPECT_EQ(db->LoadState<SettingsRecord>()->name, "played");
}

// Overwrites the first page of `table`'s rows with junk; the rest of the file still reads.
void DamageTable(const std::filesystem::path& file, const std::string& table) {
    // The contents must be in the file itself and not in a log, where SQLite would find the pages
    // undamaged. The shipped file qualifies, as it keeps its rollback journal.
    const int pageSize = std::stoi(SqlText(file, "PRAGMA page_size"));
    const int rootPage =
        std::stoi(SqlText(file, "SELECT rootpage FROM sqlite_master WHERE name='" + table + "'"));
    // Opened for both reading and writing, because writing alone would empty the file first.
    std::fstream bytes(file, std::ios::binary | std::ios::in | std::ios::out);
    // SQLite numbers its pages from 1. With a page size of 4096, root page 5 begins at byte 4 *
    // 4096 = 16384.
    bytes.seekp(static_cast<std::streamoff>(rootPage - 1) * pageSize);
    bytes << std::string(static_cast<size_t>(pageSize), '\x5a');
}

TEST(GameDbStartup, ADamagedShippedFileNeverReplacesAReadableLocalFile) {
    struct Case {
        const char* name;
        bool junkFile;  // else a newer file whose state table is damaged
    };
    for (const Case c : {Case{"damaged state table", false}, Case{"not a database", true}}) {
        SCOPED_TRACE(c.name);
        DbFixture fx;
        MakePlayerFile(fx, 3);
        auto options = fx.Options();
        if (c.junkFile) {
            std::ofstream(fx.Shipped(), std::ios::binary | std::ios::trunc)
                << std::string(8192, '\x5a');
            // A file of junk has no version to compare, so the force is what makes start-up try
            // the refresh at all.
            options.forceReset = true;
        } else {
            // db_version stays readable, so the file still counts as newer than the local 3. The
            // refresh begins, and the damage is met when the state table is used.
            SetVersion(fx.Shipped(), 5);
            DamageTable(fx.Shipped(), "state");
        }
        const std::string before = Dump(fx.Local());
        ConsoleCapture console;
        auto db = fx.Start(options);
        EXPECT_EQ(Dump(fx.Local()), before);
        EXPECT_TRUE(console.Contains("GameDB - Local DB kept, refresh not applied"));
        // The failure lies in the shipped file, so the local one must not be blamed for it and
        // moved aside.
        EXPECT_FALSE(console.Contains("GameDB - Local DB unreadable"));
        for (const auto& entry : std::filesystem::directory_iterator(fx.Local().parent_path()))
            EXPECT_FALSE(entry.path().filename().string().starts_with("game.db.unreadable-"));
        const auto settings = db->LoadState<SettingsRecord>();
        ASSERT_TRUE(settings);
        EXPECT_EQ(settings->name, "played");
    }
}
TEST(GameDbStartup, AnUnreadableLocalFileIsKeptAsideAndReplaced) {
    // The two inputs fail in different ways. SQLite rejects the junk as no database, but opens an
    // empty file as a valid database without tables, so an error on opening is not enough to
    // recognise both.
    for (const std::string& junk :
         {std::string("this is not a database at all, just some bytes"), std::string()}) {
        SCOPED_TRACE(junk.empty() ? "empty file" : "junk file");
        DbFixture fx;
        std::filesystem::create_directories(fx.Local().parent_path());
        std::ofstream(fx.Local(), std::ios::binary) << junk;
        ConsoleCapture console;
        auto db = fx.Start();
        // Equal versions show that the shipped file has taken the place of the unreadable one.
        EXPECT_EQ(db->CheckDBVersion(fx.Local()), db->CheckDBVersion(fx.Shipped()));
        std::vector<std::filesystem::path> aside;
        for (const auto& entry : std::filesystem::directory_iterator(fx.Local().parent_path())) {
            if (entry.path().filename().string().starts_with("game.db.unreadable-"))
                aside.push_back(entry.path());
        }
        // Exactly one file was set aside. The search goes by the start of the name, since the rest
        // is not fixed here, and the bytes must be the old ones even where there are none.
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(ReadBytes(aside[0]), junk);
        EXPECT_TRUE(
            console.Contains("GameDB - Local DB unreadable, kept as: " + aside[0].string()));
    }
}

TEST(GameDbStartup, NeitherFileFailsTheStartUpAndCreatesNothing) {
    DbFixture fx;
    std::filesystem::remove(fx.Shipped());
    ConsoleCapture console;
    // Built directly, without the fixture's Start, because the result of InitDB is the point here.
    data::GameDB db(fx.Options());
    EXPECT_FALSE(db.InitDB());
    EXPECT_TRUE(console.Contains("GameDB.DownloadDefaultDB() - not supported."));
    // SQLite readily makes an empty file when it opens a missing one, and such a file would be met
    // as an unreadable local database at the next start.
    EXPECT_FALSE(std::filesystem::exists(fx.Local()));
    // operations then fail without making a file
    EXPECT_FALSE(db.UpdateState("settingsState", "{}"));
    EXPECT_FALSE(std::filesystem::exists(fx.Local()));
}

TEST(GameDbStartup, OnAndroidTheShippedFileIsCopiedOutFirst) {
    DbFixture fx;
    // The engine is given the fixture's folders and the platform name, and must exist before the
    // database below, which takes its paths from it. Declared in this order, the database is also
    // destroyed first.
    eng::EngineOptions engineOptions;
    engineOptions.contentPath = fx.content;
    engineOptions.dataPath = fx.persistent;
    engineOptions.platform = "Android";
    eng::test::TestEngine engine(engineOptions);
    ConsoleCapture console;
    data::GameDB db;  // the engine's folders
    ASSERT_TRUE(db.InitDB());
    const auto copy = fx.persistent / "DB" / "AndroidTemp" / "game.db";
    // From here on the copy is what the database treats as the shipped file.
    EXPECT_EQ(db.DbStreamingAsset(), copy);
    EXPECT_TRUE(console.Contains("GameDB Android: Copied DB from streaming assets to temp folder:" +
                                 copy.string()));
    EXPECT_EQ(ReadBytes(copy), ReadBytes(fx.Shipped()));
    // The local file keeps its usual place; the platform changes where the shipped file is read
    // from and nothing about the player's.
    EXPECT_EQ(db.DbPath(), fx.Local());
}

}  // namespace
}  // namespace dbtest

// The operations of the local database over its tables, each on a freshly started file.
#include <gtest/gtest.h>

#include <exception>
#include <stdexcept>

#include "data/db/GameDbFixture.h"
#include "engine/test/ConsoleCapture.h"
#include "foundation/log/Debugger.h"

namespace dbtest {
namespace {

using data::SyncStatus;
using eng::LogKind;

// Gives each test its own folders, a started database and an empty console. Q and StateRow read
// the player's file over a separate connection, so they check what reached the file and not what
// the GameDB object holds in memory.
class GameDbOps : public testing::Test {
protected:
    explicit GameDbOps(bool debugQueries = false) {
        auto options = fx.Options();
        options.debugQueries = debugQueries;
        db = fx.Start(options);
        // Drops what start-up logged, since several tests compare exact counts or the whole
        // console.
        console.Clear();
    }
    std::string Q(const std::string& sql) const { return SqlText(fx.Local(), sql); }
    std::string StateRow(const std::string& id) const {
        return Q("SELECT state_data, state_sync FROM state WHERE state_id='" + id + "'");
    }

    // Members are destroyed in reverse order: the database closes first, while the console capture
    // and the folders still exist.
    DbFixture fx;
    eng::test::ConsoleCapture console;
    std::unique_ptr<data::GameDB> db;
};

// The same fixture with query logging on. TEST_F creates fixtures without arguments, so the switch
// needs a class of its own.
class GameDbDebugOps : public GameDbOps {
protected:
    GameDbDebugOps() : GameDbOps(true) {}
};

// State rows

TEST_F(GameDbOps, StateWritesSetDataAndStatus) {
    // The stored status numbers are 0 for Updated, 1 for Outdated and 2 for InProgress. A local
    // save leaves the row at 1, to be uploaded; data from the server leaves it at 0.
    EXPECT_TRUE(db->UpdateState("settingsState", "{\"name\":\"a\"}"));
    EXPECT_EQ(StateRow("settingsState"), "{\"name\":\"a\"}|1");
    EXPECT_TRUE(db->SyncState("settingsState", "{\"name\":\"b\"}"));
    EXPECT_EQ(StateRow("settingsState"), "{\"name\":\"b\"}|0");
}

TEST_F(GameDbOps, AStateWithoutRowIsAddedOnItsFirstSaveButNotByTheServer) {
    // The server's write has to come first, while the row is still missing: it may only update, so
    // it fails and adds nothing. The local save then inserts the row, and the second one updates
    // it, which keeps the count at 1.
    EXPECT_FALSE(db->SyncState("unseededState", "{\"from\":\"server\"}"));
    EXPECT_EQ(Q("SELECT count(*) FROM state WHERE state_id='unseededState'"), "0");
    EXPECT_TRUE(db->UpdateState("unseededState", "{\"a\":1}"));
    EXPECT_EQ(StateRow("unseededState"), "{\"a\":1}|1");
    EXPECT_TRUE(db->UpdateState("unseededState", "{\"a\":2}"));
    EXPECT_EQ(Q("SELECT count(*) FROM state WHERE state_id='unseededState'"), "1");
}

TEST_F(GameDbOps, LoadStateReadsTheRecordByFieldNames) {
    struct Case {
        const char* stored;  // nullptr: no row
        bool loads;
        const char* name;
        int level;
    };
    // 4294967297 is 2^32 + 1. Cut to 32 bits it would be 1, the same as a fresh record's level, so
    // that case is recognised by the failed load and not by the value.
    const Case cases[] = {
        {"{\"name\":\"Mia\",\"level\":4}", true, "Mia", 4},
        {"{\"level\":9}", true, "fresh", 9},  // a missing field keeps the constructor's value
        {"", true, "fresh", 1},               // an empty row is a fresh record
        {"{\"name\":", false, "", 0},
        {"{\"level\":\"high\"}", false, "", 0},
        {"{\"level\":1e999}", false, "", 0},       // beyond a double
        {"{\"level\":4294967297}", false, "", 0},  // beyond the field, never cut down
        {nullptr, false, "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored ? c.stored : "(no row)");
        if (c.stored) {
            // The row is already there in a started database, so it has to be replaced; a plain
            // insert would hit the existing id.
            Sql(fx.Local(), std::string("INSERT OR REPLACE INTO state VALUES ('settingsState', '") +
                                c.stored + "', 0)");
        } else {
            Sql(fx.Local(), "DELETE FROM state WHERE state_id='settingsState'");
        }
        console.Clear();
        const auto record = db->LoadState<SettingsRecord>();
        // Must stop the test on a mismatch, because the checks below dereference the optional.
        ASSERT_EQ(record.has_value(), c.loads);
        if (c.loads) {
            EXPECT_EQ(record->name, c.name);
            EXPECT_EQ(record->level, c.level);
            EXPECT_TRUE(console.Entries().empty());
        } else {
            // A failed load, a missing row included, leaves one exception entry and one error line
            // that names the state.
            EXPECT_EQ(console.Count(LogKind::Exception), 1);
            EXPECT_EQ(console.Texts(LogKind::Error),
                      std::vector<std::string>{"GameDB failed loading state: settingsState"});
        }
    }
}

TEST_F(GameDbOps, SetStateDataAsOutdatedMarksOnlyUpdatedStateRows) {
    Sql(fx.Local(),
        "UPDATE state SET state_sync=2 WHERE state_id='energyState';"
        "INSERT INTO event_state VALUES ('e1', '{}', 0);");
    EXPECT_TRUE(db->SetStateDataAsOutdated());
    // The file starts with 17 state rows. The one set to InProgress is left alone, so 16 go from 0
    // to 1; the shared row in event_state keeps its 0.
    EXPECT_EQ(Q("SELECT count(*) FROM state WHERE state_sync=1"), "16");
    EXPECT_EQ(Q("SELECT state_sync FROM state WHERE state_id='energyState'"), "2");
    EXPECT_EQ(Q("SELECT event_state_sync FROM event_state"), "0");
    EXPECT_TRUE(console.Contains(
        "GameDB - set all updated states as outdated to force sync of all states"));
}

// Sync info

TEST_F(GameDbOps, SyncInfoIsUpdatedNeverInserted) {
    // This date comes with the shipped file, so the key has a row that can be updated.
    EXPECT_EQ(db->LoadSyncInfo("lastStateUpdate"), "2015-01-01T12:00:00Z");
    EXPECT_TRUE(db->SaveSyncInfo("lastStateUpdate", "2024-05-01T10:00:00Z"));
    EXPECT_EQ(db->LoadSyncInfo("lastStateUpdate"), "2024-05-01T10:00:00Z");

    EXPECT_FALSE(db->SaveSyncInfo("unknownKey", "x"));
    EXPECT_EQ(Q("SELECT count(*) FROM sync_info WHERE sync_info_key='unknownKey'"), "0");
    console.Clear();
    // An unknown key gives an empty string and one error line, not an exception.
    EXPECT_EQ(db->LoadSyncInfo("unknownKey"), "");
    EXPECT_EQ(console.Texts(LogKind::Error),
              std::vector<std::string>{"Missing key in sync_info table :unknownKey"});
}

TEST_F(GameDbDebugOps, TheTokenNeverReachesTheLog) {
    ASSERT_TRUE(db->SaveSyncInfo("token", "s3cret-token"));
    EXPECT_EQ(db->LoadSyncInfo("token"), "s3cret-token");
    // The control for this test: another key's value does appear in the log, so the token's
    // absence is not simply due to logging being off.
    EXPECT_EQ(db->LoadSyncInfo("maxProgress"), "0");
    EXPECT_FALSE(console.Contains("s3cret-token"));
    EXPECT_TRUE(console.Contains("GameDB Loaded sync info: \"maxProgress\"=\"0\""));
}

// Config tables

TEST_F(GameDbOps, SaveConfigUpdatesOrInsertsAndLoadConfigReadsTheRows) {
    EXPECT_TRUE(db->SaveConfig("text_config", "hello", "{\"id\":\"hello\",\"text\":\"Hi\"}"));
    EXPECT_TRUE(db->SaveConfig("text_config", "bye", "{\"id\":\"bye\",\"text\":\"Bye\"}"));
    // The third save reuses the id hello and updates its row in place, so two rows remain and
    // hello is still read first.
    EXPECT_TRUE(db->SaveConfig("text_config", "hello", "{\"id\":\"hello\",\"text\":\"Hello\"}"));
    EXPECT_EQ(Q("SELECT count(*) FROM text_config"), "2");
    const auto texts = db->LoadConfig<TextRecord>();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].id, "hello");
    EXPECT_EQ(texts[0].text, "Hello");
    EXPECT_EQ(texts[1].text, "Bye");
}

TEST_F(GameDbOps, LoadConfigSkipsARowThatDoesNotReadAndLoadsTheRest) {
    // An empty table is a normal result: no records and nothing logged.
    EXPECT_TRUE(db->LoadConfig<TextRecord>().empty());
    EXPECT_TRUE(console.Entries().empty());
    // Arrays nested 20000 deep. The reader has to give this row up like any other bad one and not
    // run out of stack.
    const std::string deep = std::string(20000, '[') + std::string(20000, ']');
    // Seven rows: the first and the last are readable and the five between them are not, which
    // shows that loading goes on after a failure.
    Sql(fx.Local(),
        "INSERT INTO text_config VALUES ('a', '{\"id\":\"a\"}'), ('broken', '{\"id\":'), "
        "('huge', '{\"id\":\"huge\",\"text\":1e999}'), ('null', 'null'), "
        "('unknown', '{\"colour\":1}'), ('deep', '{\"id\":\"deep\",\"text\":" +
            deep +
            "}'), "
            "('c', '{\"id\":\"c\"}')");
    const auto texts = db->LoadConfig<TextRecord>();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[1].id, "c");
    const auto errors = console.Texts(LogKind::Error);
    ASSERT_EQ(errors.size(), 5u);
    const char* skipped[] = {"broken", "huge", "null", "unknown", "deep"};
    // Errors come in row order, so the index into skipped is also the index of the message.
    for (size_t i = 0; i < errors.size(); ++i) {
        EXPECT_TRUE(errors[i].starts_with(
            std::string("dbtest::TextRecord:GameDB Loading config item failed by model "
                        "exception:\nException message: row ") +
            skipped[i] + ": "))
            << errors[i].substr(0, 200);
    }
    // Index 1 is the row huge, whose number does not fit a double. Index 3 is unknown, whose only
    // field the record does not have, so its id stays empty.
    EXPECT_TRUE(errors[1].ends_with("number overflow parsing '1e999'")) << errors[1];
    EXPECT_TRUE(errors[3].ends_with("the record has no id")) << errors[3];
}

TEST_F(GameDbOps, SaveConfigWritesOnlyConfigTablesOfTheFile) {
    const std::string before =
        Q("SELECT * FROM state ORDER BY 1") + Q("SELECT * FROM sync_info ORDER BY 1");
    // Existing tables of other kinds, a missing table, a name in the wrong case, a bare suffix,
    // and names containing SQL or quotes.
    for (const char* table :
         {"nope_config", "state", "sync_info", "event_state", "db_version", "TEXT_CONFIG",
          "_config", "text_config; DROP TABLE state", "\"text_config\""}) {
        SCOPED_TRACE(table);
        console.Clear();
        // settingsState is a real id in the state table, so a save that got through to it would
        // change the snapshot taken above.
        EXPECT_FALSE(db->SaveConfig(table, "settingsState", "{}"));
        EXPECT_EQ(
            console.Texts(LogKind::Warning),
            std::vector<std::string>{
                std::string("GameDB - Skipping save of non existing config table: ") + table});
    }
    EXPECT_EQ(Q("SELECT * FROM state ORDER BY 1") + Q("SELECT * FROM sync_info ORDER BY 1"),
              before);
}

TEST_F(GameDbOps, DiscoveryMatchesTheExactSuffix) {
    // Near misses for both suffixes: gamestate and xconfig lack the underscore, Other_State
    // differs in case and a_configs has an extra letter. Only my_state and b_config qualify.
    Sql(fx.Local(),
        "CREATE TABLE gamestate (x); CREATE TABLE Other_State (x); CREATE TABLE my_state "
        "(my_state_id, my_state_data, my_state_sync);"
        "CREATE TABLE xconfig (x); CREATE TABLE a_configs (x); CREATE TABLE b_config (b_config_id, "
        "b_config_data);");
    EXPECT_EQ(db->GetAllStateTableNames(),
              (std::vector<std::string>{"event_state", "level_state", "relationship_state",
                                        "relationship_score_state", "request_state", "my_state"}));
    const auto configs = db->GetAllConfigTableNames();
    // 13 config tables from the shipped file and the new b_config, which comes last because it was
    // created last.
    EXPECT_EQ(configs.size(), 14u);
    EXPECT_EQ(configs.back(), "b_config");
    for (const char* other : {"state", "sync_info", "db_version", "xconfig", "a_configs"}) {
        EXPECT_EQ(std::count(configs.begin(), configs.end(), other), 0) << other;
    }
    // TableExists looks at no suffix but does compare case, although SQLite itself would accept
    // GameState for gamestate in a statement.
    EXPECT_TRUE(db->TableExists("gamestate"));
    EXPECT_FALSE(db->TableExists("GameState"));
}

// Shared-state tables

TEST_F(GameDbOps, SharedTablesRegisterOnceAndOnlyWhenTheyAreSharedStateTables) {
    EXPECT_EQ(db->StateTables().size(), 5u);
    EXPECT_FALSE(db->RegisterAndInitSharedState("event_state"));  // found at start-up
    // The table is created behind the database's back after start-up, so it is not registered yet.
    Sql(fx.Local(),
        "CREATE TABLE late_state (late_state_id, late_state_data, late_state_sync);"
        "INSERT INTO late_state VALUES ('a', '{}', 2), ('b', '{}', 0)");
    // Registering also puts rows left InProgress back to Outdated, so an upload that never
    // finished is sent again: row a goes from 2 to 1, while b stays at 0.
    EXPECT_TRUE(db->RegisterAndInitSharedState("late_state"));
    EXPECT_EQ(Q("SELECT late_state_sync FROM late_state ORDER BY late_state_id"), "1\n0");
    EXPECT_FALSE(db->RegisterAndInitSharedState("late_state"));
    // Each refusal logs one error. LATE_STATE is refused even though late_state is registered by
    // now, because case counts.
    for (const char* table : {"state", "nope_state", "text_config", "LATE_STATE"}) {
        console.Clear();
        EXPECT_FALSE(db->RegisterAndInitSharedState(table)) << table;
        EXPECT_EQ(console.Count(LogKind::Error), 1) << table;
    }
    // The five tables found at start-up plus late_state; repeated and refused calls added none.
    EXPECT_EQ(db->StateTables().size(), 6u);
}

TEST_F(GameDbOps, SharedItemsWriteLoadDeleteAndClear) {
    EventRecord e1;
    e1.id = "e1";
    e1.score = 3;
    EventRecord e2 = e1;
    e2.id = "e2";
    EXPECT_TRUE(db->UpdateSharedState(e1));
    // Unlike SyncState for the state table, this inserts a missing row: e2 had none and now has
    // one with status 0.
    EXPECT_TRUE(db->SyncSharedState(e2));
    EXPECT_EQ(Q("SELECT event_state_id, event_state_sync FROM event_state ORDER BY 1"),
              "e1|1\ne2|0");
    e1.score = 5;
    // A server write over a locally changed row replaces its data and also takes the status from 1
    // back to 0.
    EXPECT_TRUE(db->SyncSharedState(e1));
    EXPECT_EQ(
        Q("SELECT event_state_data, event_state_sync FROM event_state WHERE event_state_id='e1'"),
        "{\"id\":\"e1\",\"score\":5}|0");

    Sql(fx.Local(), "INSERT INTO event_state VALUES ('bad', 'not json', 0)");
    console.Clear();
    const auto items = db->LoadSharedState<EventRecord>();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].score, 5);
    // The log carries the raw text of the skipped row, so that the item can be identified.
    EXPECT_EQ(console.Count("\nSkipped item: not json"), 1);

    EXPECT_TRUE(db->DeleteSharedState(e2));
    // The row is already gone, and a delete that removes nothing reports false.
    EXPECT_FALSE(db->DeleteSharedState(e2));
    console.Clear();
    EXPECT_TRUE(db->ClearSharedStateData<EventRecord>());
    // After e2 was deleted, e1 and the unreadable row bad are left. Clearing counts and removes
    // rows without parsing them.
    EXPECT_TRUE(console.Contains("Clear shared table \"event_state\" - 2 rows"));
    EXPECT_EQ(Q("SELECT count(*) FROM event_state"), "0");
}

TEST_F(GameDbOps, SharedStateSavesAndLookupsReachOnlySharedStateTables) {
    EXPECT_TRUE(db->SaveSharedState("event_state", "e1", "{\"id\":\"e1\"}"));
    EXPECT_EQ(Q("SELECT event_state_data, event_state_sync FROM event_state"),
              "{\"id\":\"e1\"}|0");  // schema default
    // SaveSharedState does not write the status itself: a new row gets the column's default of 0,
    // and an update keeps what is there. Setting 1 by hand makes that visible, as the next save
    // leaves it at 1.
    Sql(fx.Local(), "UPDATE event_state SET event_state_sync=1");
    EXPECT_TRUE(db->SaveSharedState("event_state", "e1", "{\"id\":\"e1\",\"score\":2}"));
    EXPECT_EQ(Q("SELECT event_state_data, event_state_sync FROM event_state"),
              "{\"id\":\"e1\",\"score\":2}|1");

    const std::string states = Q("SELECT * FROM state ORDER BY 1");
    // The last name contains a quote and a comment mark, which would change the meaning of a
    // statement it was pasted into.
    for (const char* table :
         {"state", "text_config", "sync_info", "nope_state", "gamestate", "event_state\" --"}) {
        console.Clear();
        EXPECT_FALSE(db->SaveSharedState(table, "settingsState", "{}")) << table;
        EXPECT_EQ(db->LoadSharedStateSync(table, "settingsState"), std::nullopt) << table;
        // One warning from the save and one from the lookup. A refused name must not get as far as
        // a failing statement, which would log errors or exceptions.
        EXPECT_EQ(console.Count(LogKind::Warning), 2) << table;
        EXPECT_EQ(console.Count(LogKind::Error), 0) << table;
        EXPECT_EQ(console.Count(LogKind::Exception), 0) << table;
    }
    EXPECT_EQ(Q("SELECT * FROM state ORDER BY 1"), states);
}

TEST_F(GameDbOps, SharedRowOperationsTouchOnlySharedStateTables) {
    // Gives the delete below a row it could really hit in text_config, so a missing table check
    // would show as a change.
    Sql(fx.Local(), "INSERT INTO text_config VALUES ('hello', '{}')");
    const auto everything = [&] {
        return Q("SELECT * FROM state ORDER BY 1") + Q("SELECT * FROM sync_info ORDER BY 1") +
               Q("SELECT * FROM db_version") + Q("SELECT * FROM text_config");
    };
    const std::string before = everything();
    for (const char* table : {"state", "sync_info", "db_version", "text_config", "nope_state"}) {
        console.Clear();
        EXPECT_FALSE(db->WriteSharedState(table, "settingsState", "{}", SyncStatus::Outdated))
            << table;
        EXPECT_FALSE(db->DeleteSharedStateRow(table, "hello")) << table;
        EXPECT_FALSE(db->ClearSharedStateTable(table)) << table;
        // One message from each of the three calls.
        EXPECT_EQ(console.Count(std::string("not a shared state table: ") + table), 3) << table;
    }
    EXPECT_EQ(everything(), before);
}

TEST_F(GameDbOps, PrintExceptionWritesSixLinesAboutTheFailure) {
    // throw_with_nested wraps the SqlError that is being handled in the runtime_error, so
    // PrintException gets an outer failure with an inner one.
    try {
        try {
            throw data::SqlError(5, "database is locked");
        } catch (...) {
            std::throw_with_nested(std::runtime_error("saving the state failed"));
        }
    } catch (const std::exception& e) {
        data::GameDB::PrintException(e);
    }
    try {
        throw data::SqlError(19, "constraint failed");
    } catch (const std::exception& e) {
        data::GameDB::PrintException(e);
    }
    auto lines = console.Texts(LogKind::Log);
    // Two failures of six lines each; empty fields still get their line.
    ASSERT_EQ(lines.size(), 12u);
    // the standard library's own type that carries the nested failure
    EXPECT_TRUE(lines[0].starts_with("Caught exception: std::")) << lines[0];
    EXPECT_NE(lines[0].find("runtime_error"), std::string::npos) << lines[0];
    // The wrapper's type name differs between standard libraries, so it is checked in parts above
    // and then replaced by a fixed text for the comparison of all lines.
    lines[0] = "Caught exception: (nested runtime_error)";
    // Source and Data describe the outer exception. The wrapped SqlError shows up only in the
    // InnerException line, while the one thrown directly fills in SQLite and code=19.
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "Caught exception: (nested runtime_error)",
                         "Message: saving the state failed",
                         "InnerException: data::SqlError: database is locked",
                         "Source: ",
                         "Data: ",
                         "StackTrace: ",
                         "Caught exception: data::SqlError",
                         "Message: constraint failed",
                         "InnerException: ",
                         "Source: SQLite",
                         "Data: code=19",
                         "StackTrace: ",
                     }));
}

// Sync bookkeeping

TEST_F(GameDbOps, NothingOutdatedGivesNothingAndMarksNothing) {
    // Both forms are tried: the one that returns the updates and the one that fills a map and
    // returns a count.
    const auto updates = db->GetOutdatedData();
    EXPECT_TRUE(updates.playerData.empty());
    EXPECT_TRUE(updates.listStateData.empty());
    std::map<std::string, std::string> states;
    EXPECT_EQ(db->GetOutdatedData(states), 0);
    EXPECT_TRUE(states.empty());
}

TEST_F(GameDbOps, AnUploadTakesOutdatedRowsMarksThemAndLeavesLaterChanges) {
    ASSERT_TRUE(db->UpdateState("settingsState", "{\"name\":\"a\"}"));
    ASSERT_TRUE(db->UpdateState("energyState", "{\"e\":1}"));
    EventRecord e1, e2;
    e1.id = "e1";
    e2.id = "e2";
    ASSERT_TRUE(db->UpdateSharedState(e1));
    ASSERT_TRUE(db->UpdateSharedState(e2));
    console.Clear();

    const auto updates = db->GetOutdatedData();
    // State rows are keyed by their id, while shared rows are grouped in a list under their
    // table's name.
    EXPECT_EQ(updates.playerData,
              (std::map<std::string, std::string>{{"energyState", "{\"e\":1}"},
                                                  {"settingsState", "{\"name\":\"a\"}"}}));
    ASSERT_EQ(updates.listStateData.size(), 1u);
    EXPECT_EQ(
        updates.listStateData.at("event_state"),
        (std::vector<std::string>{"{\"id\":\"e1\",\"score\":0}", "{\"id\":\"e2\",\"score\":0}"}));
    // Taking the rows moves them from 1 to 2, so a second call finds nothing until something
    // changes again.
    EXPECT_EQ(Q("SELECT count(*) FROM state WHERE state_sync=2"), "2");
    EXPECT_EQ(Q("SELECT group_concat(event_state_sync) FROM event_state"), "2,2");
    // ids and no row data without debugQueries
    EXPECT_EQ(console.Texts(LogKind::Log),
              (std::vector<std::string>{"GameDB Syncing shared to server: id=e1",
                                        "GameDB Syncing shared to server: id=e2"}));
    EXPECT_TRUE(db->GetOutdatedData().playerData.empty());  // taken already

    // a change while the upload runs is sent next time
    ASSERT_TRUE(db->UpdateState("energyState", "{\"e\":2}"));
    // Finishing the upload moves only rows still at 2. settingsState goes to 0, but energyState
    // was put back to 1 by the save above and stays there, so its newer data is not taken for
    // uploaded.
    db->SetSyncStatus(SyncStatus::InProgress, SyncStatus::Updated);
    EXPECT_EQ(StateRow("settingsState"), "{\"name\":\"a\"}|0");
    EXPECT_EQ(StateRow("energyState"), "{\"e\":2}|1");
    EXPECT_EQ(Q("SELECT group_concat(event_state_sync) FROM event_state"), "0,0");
}

TEST_F(GameDbOps, TheFillingFormTakesStateRowsOnly) {
    ASSERT_TRUE(db->UpdateState("settingsState", "{}"));
    EventRecord e1;
    e1.id = "e1";
    ASSERT_TRUE(db->UpdateSharedState(e1));
    // The entry already in the map has to survive. The result of 1 counts the rows added and not
    // the two entries the map then holds.
    std::map<std::string, std::string> states{{"earlier", "kept"}};
    EXPECT_EQ(db->GetOutdatedData(states), 1);
    EXPECT_EQ(states,
              (std::map<std::string, std::string>{{"earlier", "kept"}, {"settingsState", "{}"}}));
    EXPECT_EQ(StateRow("settingsState"), "{}|2");
    // The shared row is still Outdated, so this form leaves it for the other one to take.
    EXPECT_EQ(Q("SELECT event_state_sync FROM event_state"), "1");
}

TEST_F(GameDbDebugOps, DebugQueriesLogStatementsRowCountsAndUploadData) {
    ASSERT_TRUE(db->UpdateState("settingsState", "{\"name\":\"a\"}"));
    // The log shows the statement with its placeholders, not the bound values. One affected row
    // means the update found the row and no insert was needed.
    EXPECT_TRUE(
        console.Contains("GameDB Activated query (affected 1 rows):\nUPDATE state SET "
                         "state_data=?1, state_sync=?2 WHERE state_id=?3"));
    EventRecord e1;
    e1.id = "e1";
    ASSERT_TRUE(db->UpdateSharedState(e1));
    console.Clear();
    // Takes both changed rows and is called for its log output; the call further down relies on
    // nothing being left.
    db->GetOutdatedData();
    EXPECT_TRUE(
        console.Contains("GameDB Syncing state to server: id=settingsState data={\"name\":\"a\"}"));
    EXPECT_TRUE(console.Contains(
        "GameDB Syncing shared to server: id=e1 data={\"id\":\"e1\",\"score\":0}"));
    EXPECT_TRUE(console.Contains("GameDB GetOutdatedData (got 1state records): "));
    EXPECT_TRUE(console.Contains("GameDB GetOutdatedData (got 1shared records): "));
    console.Clear();
    EXPECT_TRUE(db->GetOutdatedData().playerData.empty());
    EXPECT_FALSE(console.Contains("Activated query"));  // nothing to mark, no marking statement
}

TEST_F(GameDbOps, AStatementThatKeepsFailingIsTriedThreeTimesAndReportsFailure) {
    // The trigger aborts each update of this one row, so retrying cannot help and all attempts
    // fail in the same way.
    Sql(fx.Local(),
        "CREATE TRIGGER refuse BEFORE UPDATE ON state WHEN NEW.state_id = 'teamState' "
        "BEGIN SELECT RAISE(ABORT, 'refused'); END;");
    EXPECT_FALSE(db->UpdateState("teamState", "{}"));
    // One line for each of the three attempts, then a single line that gives up.
    EXPECT_EQ(console.Count("GameDB Query failed due error (not fixed): refused"), 3);
    EXPECT_EQ(console.Count("GameDB Failed to perform query 3 times. Canceling query.\n"), 1);
    // An update that fails differs from one that finds no row: only the latter may lead to an
    // insert.
    EXPECT_EQ(Q("SELECT count(*) FROM state WHERE state_id = 'teamState'"),
              "1");                                     // not turned into an insert
    // The trigger covers teamState alone, so this shows that the connection still works after the
    // cancelled query.
    EXPECT_TRUE(db->UpdateState("socialState", "{}"));  // the next one works
}

// Maintenance

TEST_F(GameDbOps, MaintenanceNeedsAContentTool) {
    // The fixture leaves the editor option unset, so each maintenance call has to stop at its
    // assertion. The casts to void discard results that are not wanted here.
    EXPECT_THROW(static_cast<void>(db->DeleteConfig("text_config", "a")),
                 foundation::AssertionFailed);
    EXPECT_THROW(static_cast<void>(db->DeleteAllConfigs("text_config")),
                 foundation::AssertionFailed);
    EXPECT_THROW(db->IncrementLocalDBVersion(), foundation::AssertionFailed);
    EXPECT_THROW(static_cast<void>(db->InitLocalDB()), foundation::AssertionFailed);
    for (const char* text : {"DeleteConfig can only be used in Engine Editor",
                             "DeleteAllConfigs can only be used in Engine Editor",
                             "Local db can only be incremented in Engine Editor",
                             "Local db can only be used in Engine Editor"}) {
        EXPECT_EQ(console.Count(text), 1) << text;
    }
    // The refused InitLocalDB must not have switched the path to the shipped file.
    EXPECT_EQ(db->DbPath(), fx.Local());
}

// With the editor option set, InitLocalDB works on the shipped file itself and makes no player
// copy. The steps build on each other: version, config rows, then raw state rows up to an empty
// table.
TEST(GameDbMaintenance, ContentToolsEditTheShippedFileInPlace) {
    DbFixture fx;
    eng::test::ConsoleCapture console;
    auto options = fx.Options();
    options.editor = true;
    data::GameDB db(options);
    ASSERT_TRUE(db.InitLocalDB());
    EXPECT_EQ(db.DbPath(), fx.Shipped());
    EXPECT_FALSE(std::filesystem::exists(fx.Local()));

    // Read first and compared as a difference, so the test does not depend on which version the
    // shipped file has.
    const int shipped = db.CheckDBVersion(fx.Shipped());
    db.IncrementLocalDBVersion();
    EXPECT_EQ(db.CheckDBVersion(fx.Shipped()), shipped + 1);

    // The apostrophe would end a quoted SQL text early, so saving and deleting this id show that
    // it is passed on intact.
    ASSERT_TRUE(db.SaveConfig("text_config", "it's", "{}"));
    EXPECT_FALSE(db.DeleteConfig("text_config", "nope"));
    EXPECT_TRUE(
        console.Contains("GameDB Delete failed (nope), config already deleted or did not exist"));
    EXPECT_TRUE(db.DeleteConfig("text_config", "it's"));
    // The fixture emptied text_config and the one row added here was just deleted, so there is
    // nothing left to remove and the result is false.
    EXPECT_FALSE(db.DeleteAllConfigs("text_config"));
    EXPECT_TRUE(console.Contains("GameDB Delete failed, table already empty"));
    EXPECT_FALSE(db.DeleteConfig("nope_config", "a"));
    EXPECT_TRUE(
        console.Contains("GameDB - Skipping delete from non existing config table: nope_config"));

    auto rows = db.LoadStateRawData();
    ASSERT_EQ(rows.size(), 17u);
    EXPECT_EQ(rows[0].ID, "settingsState");
    // A plain copy and not Clone: it still refers to settingsState as its original id, so the save
    // finds that row and renames it instead of adding another.
    data::StateRawData renamed = rows[0];
    renamed.ID = "renamedState";
    renamed.RawData = "{\"x\":1}";
    renamed.Sync = SyncStatus::Outdated;
    EXPECT_TRUE(db.SaveStateRawData("state", renamed));
    // No row has this id, so it is inserted with the defaults, data "{}" and status 0.
    EXPECT_TRUE(db.SaveStateRawData("state", data::StateRawData("addedState")));
    EXPECT_FALSE(db.SaveStateRawData("nope", renamed));
    // Three ids are asked for and two come back: settingsState no longer exists under its old
    // name.
    EXPECT_EQ(
        SqlText(fx.Shipped(),
                "SELECT state_id, state_data, state_sync FROM state "
                "WHERE state_id IN ('settingsState', 'renamedState', 'addedState') ORDER BY 1"),
        "addedState|{}|0\nrenamedState|{\"x\":1}|1");
    EXPECT_TRUE(db.DeleteStateRawData("state", "addedState"));
    EXPECT_TRUE(db.DeleteAllStateRawDatas("state"));
    EXPECT_TRUE(db.LoadStateRawData().empty());
}

TEST(StateRawDataTest, CloneTakesTheIdAsItsOriginal) {
    data::StateRawData row("a");
    row.ID = "b";
    row.RawData = "{\"x\":1}";
    row.Sync = SyncStatus::InProgress;
    // The row was created as a and renamed to b. Its clone takes b as the original id, so it
    // stands for the row under the new name.
    const auto copy = row.Clone();
    EXPECT_EQ(copy.ID, "b");
    EXPECT_EQ(copy.OriginalId, "b");
    EXPECT_EQ(copy.RawData, row.RawData);
    EXPECT_EQ(copy.Sync, SyncStatus::InProgress);
    // New raw rows start with an empty JSON object, not an empty text.
    EXPECT_EQ(data::StateRawData("z").RawData, "{}");
}

}  // namespace
}  // namespace dbtest

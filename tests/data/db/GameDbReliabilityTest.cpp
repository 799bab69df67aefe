// The database under conditions a phone meets: a process killed in the middle of a save, a disk
// that stops taking writes, a file another connection holds, and input built to break SQL.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <random>
#include <set>
#include <thread>

#include "data/db/FailingVfs.h"
#include "data/db/GameDbFixture.h"
#include "engine/App.h"
#include "engine/Console.h"
#include "engine/test/ConsoleCapture.h"
#include "engine/test/TestEngine.h"
#include "meta/Json.h"

namespace dbtest {
namespace {

using data::SyncStatus;
using eng::LogKind;

// A settings record of about 6 kB, so that a save spans several pages of the file.
std::string SettingsJson(long counter) {
    // The level carries the counter, so a record read back tells which save wrote it. The name has
    // a fixed length, which the kill test checks as 6000, so a record holding part of a save would
    // show.
    return "{\"name\":\"" + std::string(6000, 'x') + "\",\"level\":" + std::to_string(counter) +
           "}";
}

// The child sends a counter through the pipe after the save of that counter has returned true. The
// last number the parent reads is therefore a lower bound for what the file must hold, whatever
// moment the kill hits.
TEST(GameDbReliability, AProcessKilledWhileSavingLeavesAWholeFileAndASavedValue) {
    DbFixture fx;
    eng::test::ConsoleCapture console;
    auto db = fx.Start();
    // A fixed seed gives the same series of delays in every run; where in a save each kill lands
    // still depends on how the processes are scheduled.
    std::mt19937 random(20240501);
    for (int round = 0; round < 24; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        int acks[2];
        ASSERT_EQ(::pipe(acks), 0);
        // Each round counts from its own million, round 2 from 2000000, so a value left over from
        // an earlier round is below `acked` and cannot pass for one of this round.
        const long base = round * 1000000L;
        db->Terminate();  // a connection is never carried into a child process
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(acks[0]);
            // The loop has no end of its own: the child leaves by the parent's kill, or by _exit
            // if the pipe fails. _exit skips the destructors and exit handlers that fork copied
            // from the parent, so the child does not clean up the fixture's files or report test
            // results.
            for (long i = base;; ++i) {
                if (db->UpdateState("settingsState", SettingsJson(i))) {
                    // The number goes out after the save has returned, not before, or it would
                    // promise a save that may not have happened. A write this small to a pipe is
                    // atomic, so the parent reads whole numbers even though the writer is killed.
                    if (::write(acks[1], &i, sizeof i) != sizeof i) ::_exit(1);
                }
            }
        }
        ::close(acks[1]);
        long acked = -1;
        // Blocks until the first save of this round is acknowledged, so the kill cannot come
        // before there is anything to check. The parent has closed its own write end; otherwise a
        // child that died early would leave this read waiting for good instead of returning 0.
        ASSERT_EQ(::read(acks[0], &acked, sizeof acked),
                  static_cast<ssize_t>(sizeof acked));  // saving has begun
        // Anything from 0 to 20 ms, so that over the rounds the kills are spread over different
        // points of a save.
        std::this_thread::sleep_for(
            std::chrono::microseconds(std::uniform_int_distribution<int>(0, 20000)(random)));
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        // What the child wrote before it died stays in the pipe. The loop drains it and stops when
        // read returns 0, which it does because no write end is open any more. The last number
        // drained is the newest acknowledged save.
        for (long next; ::read(acks[0], &next, sizeof next) == static_cast<ssize_t>(sizeof next);)
            acked = next;
        ::close(acks[0]);

        // Opening the file rolls back a save that was cut short.
        ASSERT_EQ(SqlText(fx.Local(), "PRAGMA integrity_check"), "ok");
        // `db` was terminated before the fork, so this load connects anew and sees what the file
        // holds after the kill.
        const auto record = db->LoadState<SettingsRecord>();
        ASSERT_TRUE(record.has_value());
        // the last save the child saw succeed, or the one it was killed in
        EXPECT_GE(record->level, acked);
        // The child may die between the commit and the write to the pipe. If it had sent 3000004
        // and committed 3000005, `acked` is 3000004 and the record says 3000005. It cannot be two
        // ahead, since the next save starts after the number is sent.
        EXPECT_LE(record->level, acked + 1);
        EXPECT_EQ(record->name.size(), 6000u);
    }
}

// Runs `work` in a child process that is killed the moment it returns, so that nothing it opened
// is closed and no log is checkpointed; what `work` reported.
bool InKilledChild(const std::function<bool()>& work) {
    // The verdict travels as one byte through a pipe, because a process ended by a signal has no
    // exit code of its own to carry it.
    int result[2];
    if (::pipe(result) != 0) return false;
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(result[0]);
        // The byte is sent before the kill and outlives the sender in the pipe. SIGKILL cannot be
        // caught, so no destructor or exit handler runs. That matters for the log: SQLite
        // checkpoints and deletes it when the last connection closes in the ordinary way.
        const char ok = work() ? 1 : 0;
        if (::write(result[1], &ok, 1) != 1) ::_exit(1);
        ::kill(::getpid(), SIGKILL);
    }
    ::close(result[1]);
    // Stays 0 if the child died before it could report: read then returns 0 bytes at the end of
    // the pipe, and that counts as failed work.
    char ok = 0;
    if (::read(result[0], &ok, 1) != 1) ok = 0;
    ::close(result[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    // Both must hold: the work succeeded, and the child ended by SIGKILL. A child that crashed or
    // left through _exit(1) gives false, as its connections may not have been left the way the
    // callers need.
    return ok == 1 && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

// Commits `sql` to `file` in the write-ahead log; the process dies before anything checkpoints it.
bool CommitToLogAndDie(const std::filesystem::path& file, const std::string& sql) {
    return InKilledChild([&] {
        sqlite3* db = nullptr;
        // The mode is switched first and outside a transaction, because SQLite cannot enter the
        // write-ahead log inside one. The mode is stored in the file, so later connections to it
        // use the log too.
        const std::string script = "PRAGMA journal_mode=WAL;" + sql;
        // Without SQLITE_OPEN_CREATE a wrong path fails here instead of making an empty database.
        // The handle is left open on purpose, since closing it would move the log into the file
        // and delete the log.
        return sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK &&
               sqlite3_exec(db, script.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
    });
}

TEST(GameDbReliability, ASaveCommittedRightBeforeAKillIsFoundOnReopening) {
    DbFixture fx;
    eng::test::ConsoleCapture console;
    // Terminating also means that the parent holds no connection when InKilledChild forks.
    fx.Start()->Terminate();  // the first run makes the local file
    ASSERT_TRUE(InKilledChild([&] {
        // never destroyed: the kill comes with the connection open
        data::GameDB* db = fx.Start().release();
        return db->UpdateState("settingsState", SettingsJson(42));
    }));
    // the save is in the log only, and the log is applied on opening
    EXPECT_TRUE(std::filesystem::exists(data::LogFileOf(fx.Local())));
    // The shipped row has level 1, so 42 can have come from nowhere but the child's save in the
    // log.
    const auto record = fx.Start()->LoadState<SettingsRecord>();
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ(record->level, 42);
    EXPECT_EQ(SqlText(fx.Local(), "PRAGMA integrity_check"), "ok");
}

// In the log mode the newest rows may be in the companion file and not in the database file, so
// copying the database file by itself would lose them. Both ways in which start-up makes a new
// local file are tried with a row that was committed to the log.
TEST(GameDbReliability, CopiesOfAFileWithALogCarryEveryCommittedRow) {
    struct Case {
        const char* what;
        bool firstRun;  // else a refresh from a newer shipped file
    };
    for (const Case c : {Case{"first-run copy", true}, Case{"refresh", false}}) {
        SCOPED_TRACE(c.what);
        DbFixture fx;
        eng::test::ConsoleCapture console;
        if (c.firstRun) {
            // the shipped file left in the log by whatever wrote it
            ASSERT_TRUE(CommitToLogAndDie(
                fx.Shipped(),
                "UPDATE state SET state_data='{\"level\":7}' WHERE state_id='settingsState'"));
        } else {
            // The order matters: the first run makes the local file, the commit then goes to its
            // log, and the shipped version is raised last, so that the next start finds a newer
            // shipped file and refreshes.
            fx.Start()->Terminate();
            ASSERT_TRUE(CommitToLogAndDie(
                fx.Local(),
                "UPDATE state SET state_data='{\"level\":7}' WHERE state_id='settingsState'"));
            Sql(fx.Shipped(), "UPDATE db_version SET db_version_version = db_version_version + 1");
        }
        // The log must still be there at this point, or the level checked below would show nothing
        // about how logs are treated.
        ASSERT_TRUE(
            std::filesystem::exists(data::LogFileOf(c.firstRun ? fx.Shipped() : fx.Local())));
        // Read after the version was raised, so in the refresh case this is the number the new
        // local file has to show.
        const std::string shippedVersion = SqlText(fx.Shipped(), "SELECT * FROM db_version");
        auto db = fx.Start();
        // 7 is the value committed to the log. On the first run it arrives with the copy of the
        // shipped file, in the refresh with the player's state carried over.
        EXPECT_EQ(db->LoadState<SettingsRecord>()->level, 7);
        db->Terminate();
        EXPECT_EQ(SqlText(fx.Local(), "PRAGMA integrity_check"), "ok");
        // the new file has the shipped contents: no old log was applied to it
        EXPECT_EQ(SqlText(fx.Local(), "SELECT * FROM db_version"), shippedVersion);
        EXPECT_EQ(console.Count(LogKind::Error), 0);
    }
}

TEST(GameDbReliability, ALogWithoutItsDatabaseIsRemovedAndNeverApplied) {
    DbFixture fx;
    eng::test::ConsoleCapture console;
    fx.Start()->Terminate();
    ASSERT_TRUE(CommitToLogAndDie(
        fx.Local(), "UPDATE state SET state_data='{\"level\":9}' WHERE state_id='settingsState'"));
    // Removes the database file alone and leaves its log beside the empty place. SQLite finds a
    // log by the name of the database, so a new copy put here could take in pages that belong to
    // the old file.
    std::filesystem::remove(fx.Local());
    auto db = fx.Start();
    EXPECT_TRUE(console.Contains("GameDB - removing a log left without its database: " +
                                 data::LogFileOf(fx.Local()).string()));
    // The old log holds level 9. Reading 9 here would mean that it was applied to the new copy.
    EXPECT_EQ(db->LoadState<SettingsRecord>()->level, 1);  // the shipped row
    db->Terminate();
    EXPECT_EQ(SqlText(fx.Local(), "PRAGMA integrity_check"), "ok");
}

TEST(GameDbReliability, TheLocalFileRunsInTheLogAndTheShippedFileKeepsItsJournal) {
    DbFixture fx;
    eng::test::ConsoleCapture console;
    fx.Start()->Terminate();
    // Leaving the log mode needs the file to itself, hence the Terminate before it. The mode is
    // kept in the file, so the next start really meets a file in the old mode.
    Sql(fx.Local(), "PRAGMA journal_mode=DELETE");  // as an earlier version left it
    auto db = fx.Start();
    EXPECT_TRUE(db->UpdateState("settingsState", "{\"level\":3}"));
    // Asked through a connection of the test's own, so the answer is the mode stored in the file
    // and not a setting of `db`.
    EXPECT_EQ(SqlText(fx.Local(), "PRAGMA journal_mode"), "wal");
    EXPECT_EQ(SqlText(fx.Shipped(), "PRAGMA journal_mode"), "delete");
}

// Every write, as the game calls it, with the value that means it failed.
struct WriteCase {
    const char* name;
    // A plain function pointer: the lambdas capture nothing, so each case must carry its ids and
    // values in its own body.
    bool (*write)(data::GameDB&);
};

EventRecord Event(const char* id, int score) {
    EventRecord e;
    e.id = id;
    e.score = score;
    return e;
}

// The order counts: APlayerSaveTheDiskRefusesFailsTheRun takes UpdateState, SyncState and
// SaveSyncInfo by the indexes 0, 2 and 3, so new cases belong at the end. Each write must change
// one of the tables that Contents reads, because DiskErrors expects a difference once the write
// goes through. The names become parts of test names and must be unique, of letters, digits and
// underscores.
const WriteCase kWrites[] = {
    {"UpdateState",
     [](data::GameDB& db) { return db.UpdateState("settingsState", "{\"level\":9}"); }},
    {"UpdateStateNewRow", [](data::GameDB& db) { return db.UpdateState("unseededState", "{}"); }},
    {"SyncState", [](data::GameDB& db) { return db.SyncState("settingsState", "{\"level\":9}"); }},
    {"SaveSyncInfo",
     [](data::GameDB& db) { return db.SaveSyncInfo("lastStateUpdate", "new mark"); }},
    {"SaveConfig",
     [](data::GameDB& db) {
         // Row 'a' is put there by AddRowsToWrite, so this replaces a row, while the case after it
         // adds one.
         return db.SaveConfig("text_config", "a", "{\"id\":\"a\",\"text\":\"new\"}");
     }},
    {"SaveConfigNewRow", [](data::GameDB& db) { return db.SaveConfig("text_config", "n", "{}"); }},
    {"SaveSharedState",
     [](data::GameDB& db) { return db.SaveSharedState("event_state", "e1", "{\"score\":9}"); }},
    {"UpdateSharedState", [](data::GameDB& db) { return db.UpdateSharedState(Event("e1", 9)); }},
    {"SyncSharedStateNewRow", [](data::GameDB& db) { return db.SyncSharedState(Event("e9", 9)); }},
    {"DeleteSharedState", [](data::GameDB& db) { return db.DeleteSharedState(Event("e1", 0)); }},
    {"ClearSharedStateData",
     [](data::GameDB& db) { return db.ClearSharedStateData<EventRecord>(); }},
    {"SetStateDataAsOutdated", [](data::GameDB& db) { return db.SetStateDataAsOutdated(); }},
    {"GetOutdatedDataFilling",
     [](data::GameDB& db) {
         std::map<std::string, std::string> states;
         // True if either the returned count or the map shows something handed out. A refused
         // write must leave both empty to count as failed, so a map filled before the marking
         // failed would be caught.
         return db.GetOutdatedData(states) > 0 || !states.empty();
     }},
};

void AddRowsToWrite(const std::filesystem::path& file) {
    // Gives the cases something to act on: energyState and e1 are outdated (1) for the upload and
    // the deletion, e2 is up to date (0) for the marking as outdated, and text 'a' is there to be
    // replaced.
    Sql(file,
        "UPDATE state SET state_sync=1 WHERE state_id='energyState';"
        "INSERT INTO text_config VALUES ('a', '{\"id\":\"a\",\"text\":\"old\"}');"
        "INSERT INTO event_state VALUES ('e1', '{\"score\":1}', 1), ('e2', '{\"score\":2}', 0);");
}

std::string Contents(const std::filesystem::path& file) {
    // Sorted by the first column, so a row stored again at another place in the file is no
    // difference. A change in a table not listed here, such as db_version, goes unnoticed.
    return SqlText(file, "SELECT * FROM state ORDER BY 1") + "\n" +
           SqlText(file, "SELECT * FROM sync_info ORDER BY 1") + "\n" +
           SqlText(file, "SELECT * FROM text_config ORDER BY 1") + "\n" +
           SqlText(file, "SELECT * FROM event_state ORDER BY 1");
}

// GoogleTest finds this by the namespace of WriteCase, so it has to stay beside the type. Without
// it a failing case would be printed as raw bytes.
void PrintTo(const WriteCase& c, std::ostream* out) { *out << c.name; }

// Puts a copy back in place of a file no connection holds, without the old file's log.
void Restore(const std::filesystem::path& copy, const std::filesystem::path& file) {
    // The companions go first: a log left from the old file would be applied to the restored copy
    // on its next opening. Removing one that does not exist is no error.
    for (const auto& companion : data::CompanionFiles(file)) std::filesystem::remove(companion);
    std::filesystem::copy_file(copy, file, std::filesystem::copy_options::overwrite_existing);
}

class DiskErrors : public testing::TestWithParam<WriteCase> {};

TEST_P(DiskErrors, AWriteTheDiskRefusesReportsFailureAndLeavesTheFileWhole) {
    DbFixture fx;
    eng::test::ConsoleCapture console;
    auto db = fx.Start();
    AddRowsToWrite(fx.Local());
    db->Terminate();  // the log checkpointed into the file that is copied
    const std::string before = Contents(fx.Local());
    // The write goes through once the disk takes enough writes; before that, every refusal is
    // reported and leaves the file as it was.
    for (int allowed = 0;; ++allowed) {
        // Each pass lets one more write through. A call that needs three disk writes is refused
        // with 0, 1 and 2 allowed, at a different step each time, and succeeds with 3.
        SCOPED_TRACE("writes allowed: " + std::to_string(allowed));
        const auto saved = fx.persistent / "saved.db";
        // Taken while no connection is open, so the file by itself is complete.
        std::filesystem::copy_file(fx.Local(), saved,
                                   std::filesystem::copy_options::overwrite_existing);
        bool result = false;
        int refused = 0;
        {
            // The connection made through this disk must be gone before the disk is, which is why
            // Terminate is called again inside the block. The checks after the block then read
            // through the ordinary disk.
            FailingVfs disk(allowed);
            db->Terminate();  // the write connects again, through the failing disk
            result = GetParam().write(*db);
            // Read before the connection closes: closing checkpoints the log, and a write refused
            // there is no failure of the call, whose commit is already in the log.
            refused = disk.FailedWrites();
            db->Terminate();
        }
        ASSERT_EQ(SqlText(fx.Local(), "PRAGMA integrity_check"), "ok");
        if (refused == 0) {
            EXPECT_TRUE(result);
            EXPECT_NE(Contents(fx.Local()), before);
            break;
        }
        EXPECT_FALSE(result);
        EXPECT_EQ(Contents(fx.Local()), before);
        // Ends the test if the call is still refused with 200 writes allowed, where the loop would
        // otherwise go on without end.
        ASSERT_LT(allowed, 200);
        // A refused write may leave remains in the log, so the next pass starts again from the
        // saved bytes.
        Restore(saved, fx.Local());
    }
}

INSTANTIATE_TEST_SUITE_P(Writes, DiskErrors, testing::ValuesIn(kWrites),
                         [](const testing::TestParamInfo<WriteCase>& info) {
                             return std::string(info.param.name);
                         });

// A save of the player's data that the disk refuses fails the run, naming the write; what the
// server sent, or the sync bookkeeping, does not.
TEST(GameDbReliability, APlayerSaveTheDiskRefusesFailsTheRun) {
    DbFixture fx;
    eng::test::ConsoleCapture console;
    auto db = fx.Start();
    const struct {
        const char* what;
        std::function<bool(data::GameDB&)> write;
        const char* failure;  // null: the run goes on unfailed
    } cases[] = {
        {"UpdateState", kWrites[0].write,
         "the player's data could not be saved: GameDB.UpdateState - "},
        {"UpdateRows",
         [](data::GameDB& db) {
             // UpdateRows is not in kWrites, so its case builds the rows here: one state, which is
             // enough to need a write.
             data::RowWrites rows;
             rows.states.push_back({"settingsState", "{\"level\":9}"});
             return db.UpdateRows(rows);
         },
         "the player's data could not be saved: GameDB.UpdateRows - "},
        {"UpdateSharedState", [](data::GameDB& db) { return db.UpdateSharedState(Event("e1", 9)); },
         "the player's data could not be saved: GameDB.UpdateSharedState - "},
        {"SyncState", kWrites[2].write, nullptr},
        {"SaveSyncInfo", kWrites[3].write, nullptr},
    };
    for (const auto& c : cases) {
        const eng::test::TestEngine run;  // a new run starts unfailed
        {
            // With no write allowed, the first one is refused, so each case fails at its earliest
            // point.
            FailingVfs disk(0);
            db->Terminate();  // the write connects again, through the failing disk
            EXPECT_FALSE(c.write(*db)) << c.what;
            db->Terminate();
        }
        if (c.failure) {
            // rfind from position 0 matches at the start or not at all, so this is a test of the
            // prefix. What follows the dash is the error's own text and is not compared.
            EXPECT_EQ(eng::App::Failure().rfind(c.failure, 0), 0)
                << c.what << ": " << eng::App::Failure();
        } else {
            EXPECT_EQ(eng::App::Failure(), "") << c.what;
        }
    }
}

TEST(GameDbReliability, AnUploadHandsOutExactlyTheRowsItCouldMark) {
    DbFixture fx;
    eng::test::ConsoleCapture console;
    auto db = fx.Start();
    AddRowsToWrite(fx.Local());
    // Saving marks settingsState as outdated. Together with energyState and e1 from AddRowsToWrite
    // there are now three rows to upload, in two tables.
    ASSERT_TRUE(db->UpdateState("settingsState", "{}"));
    db->Terminate();  // the log checkpointed into the file that is copied
    const auto saved = fx.persistent / "saved.db";
    std::filesystem::copy_file(fx.Local(), saved);
    for (int allowed = 0;; ++allowed) {
        SCOPED_TRACE("writes allowed: " + std::to_string(allowed));
        Restore(saved, fx.Local());
        data::SyncUpdates updates;
        int refused = 0;
        {
            FailingVfs disk(allowed);
            // The upload marks rows as in progress (2) and hands them out. A row handed out but
            // not marked, or marked but not handed out, would make the file and the result differ
            // below.
            updates = db->GetOutdatedData();
            refused = disk.FailedWrites();
            db->Terminate();
        }
        ASSERT_EQ(SqlText(fx.Local(), "PRAGMA integrity_check"), "ok");
        std::set<std::string> handedOut;
        for (const auto& [id, json] : updates.playerData) handedOut.insert(id);
        // e1 is the one outdated row of event_state, so the table's presence in the result stands
        // for that row.
        if (updates.listStateData.count("event_state")) handedOut.insert("e1");
        std::string expected;
        // The set is sorted like the query's ORDER BY, and rows are joined by a newline as SqlText
        // gives them. If everything was marked, this is "e1\nenergyState\nsettingsState"; if
        // nothing was, it is empty.
        for (const std::string& id : handedOut) expected += (expected.empty() ? "" : "\n") + id;
        EXPECT_EQ(
            SqlText(fx.Local(),
                    "SELECT state_id FROM state WHERE state_sync=2 UNION "
                    "SELECT event_state_id FROM event_state WHERE event_state_sync=2 ORDER BY 1"),
            expected);
        if (refused == 0) {
            EXPECT_EQ(updates.playerData.size(), 2u);
            EXPECT_EQ(updates.listStateData.size(), 1u);
            break;
        }
        ASSERT_LT(allowed, 200);
    }
}

TEST(GameDbReliability, ABusyFileIsRetriedAndNeverRepaired) {
    DbFixture fx;
    eng::test::ConsoleCapture console;
    auto db = fx.Start();
    const std::string before = ReadBytes(fx.Local());
    {
        // held for longer than all attempts take
        sqlite3* holder = nullptr;
        ASSERT_EQ(sqlite3_open_v2(fx.Local().c_str(), &holder, SQLITE_OPEN_READWRITE, nullptr),
                  SQLITE_OK);
        // Takes the write lock at once, without a change to the file, so the rollback later has
        // nothing to undo.
        ASSERT_EQ(sqlite3_exec(holder, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
        EXPECT_FALSE(db->UpdateState("settingsState", "{\"level\":2}"));
        EXPECT_EQ(db->LoadSyncInfo("token"), "");
        sqlite3_exec(holder, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(holder);
    }
    for (int attempt = 1; attempt <= 3; ++attempt) {
        // Both calls above ran against the held file, yet each attempt is logged once. The save
        // went through the retries and the read did not, since in the log mode readers go on
        // beside a writer.
        EXPECT_EQ(console.Count("GameDB Query failed due locked database, attempting to fix #" +
                                std::to_string(attempt)),
                  1);
    }
    EXPECT_EQ(console.Count("GameDB Failed to perform query 3 times. Canceling query.\n"), 1);
    // Neither a second file beside the database nor a changed byte: a busy file is not taken for a
    // damaged one.
    EXPECT_FALSE(std::filesystem::exists(fx.Local().string() + "2"));
    EXPECT_EQ(ReadBytes(fx.Local()), before);

    // released from the busy path itself, after the first attempt failed: the retry goes through
    console.Clear();
    sqlite3* holder = nullptr;
    ASSERT_EQ(sqlite3_open_v2(fx.Local().c_str(), &holder, SQLITE_OPEN_READWRITE, nullptr),
              SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(holder, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    // The lock is let go inside the logging of the first failed attempt, so the release falls
    // between that attempt and the retry without a second thread or a guess at timing.
    const eng::Console::ListenerId release =
        eng::Console::Subscribe([holder](eng::LogKind, std::string_view text) {
            if (text.find("attempting to fix #1") != std::string_view::npos)
                sqlite3_exec(holder, "ROLLBACK", nullptr, nullptr, nullptr);
        });
    EXPECT_TRUE(db->UpdateState("settingsState", "{\"level\":3}"));
    // Unsubscribed before the handle is closed, because the listener still holds the pointer to
    // it.
    eng::Console::Unsubscribe(release);
    sqlite3_close(holder);
    EXPECT_TRUE(console.Contains("attempting to fix #1"));
    EXPECT_EQ(db->LoadState<SettingsRecord>()->level, 3);
}

TEST(GameDbReliability, ABusyFileAtStartUpIsKeptAsItIs) {
    DbFixture fx;
    eng::test::ConsoleCapture console;
    // The returned object is destroyed at the end of this statement, so no connection of the game
    // is left open when the holder takes its lock.
    fx.Start();  // first run
    Sql(fx.Local(), "UPDATE state SET state_data='{\"level\":7}' WHERE state_id='settingsState'");
    const std::string before = Dump(fx.Local());
    sqlite3* holder = nullptr;
    ASSERT_EQ(sqlite3_open_v2(fx.Local().c_str(), &holder, SQLITE_OPEN_READWRITE, nullptr),
              SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(holder, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    // Readers go on beside a writer in the log, so the version reads; a forced refresh cannot
    // checkpoint the held file and leaves it.
    data::GameDbOptions options = fx.Options();
    // The local file was copied from this shipped file and has the same version, so no refresh
    // would be tried without the force.
    options.forceReset = true;
    data::GameDB db(options);
    // Start-up succeeds although the refresh was not possible, because the local file is there and
    // readable.
    EXPECT_TRUE(db.InitDB());
    sqlite3_exec(holder, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(holder);
    EXPECT_TRUE(console.Contains("GameDB - init failed:cannot checkpoint " + fx.Local().string()));
    EXPECT_TRUE(console.Contains("GameDB - Local DB kept, refresh not applied"));
    EXPECT_EQ(Dump(fx.Local()), before);
    // A file set aside as unreadable would appear in this folder under such a name; being held
    // must not lead to that.
    for (const auto& entry : std::filesystem::directory_iterator(fx.Local().parent_path())) {
        EXPECT_FALSE(entry.path().filename().string().starts_with("game.db.unreadable"))
            << entry.path();
    }
    EXPECT_EQ(db.LoadState<SettingsRecord>()->level, 7);
}

// Texts built to end a string, end a statement or name another table.
const char* const kHostile[] = {
    "it's",
    "'; DROP TABLE state; --",
    "\"; DELETE FROM sync_info; --",
    "x' OR '1'='1",
    "settingsState' OR state_id LIKE '%",
    "Robert'); UPDATE state SET state_data='pwned",
    "é ünïcode ✓ and a\nnewline",
};

TEST(GameDbReliability, HostileTextsAreStoredAsDataAndTouchNothingElse) {
    DbFixture fx;
    eng::test::ConsoleCapture console;
    auto db = fx.Start();
    const std::string tables = SqlText(fx.Local(), "SELECT name FROM sqlite_master ORDER BY 1");
    const std::string otherStates = SqlText(fx.Local(), "SELECT * FROM state ORDER BY 1");
    const std::string syncInfo = SqlText(fx.Local(), "SELECT * FROM sync_info ORDER BY 1");
    int n = 0;
    for (const char* text : kHostile) {
        SCOPED_TRACE(text);
        // DumpJson escapes the quotes and the newline, so each record is valid JSON and its text
        // can be compared after loading.
        const std::string json = meta::DumpJson(meta::Json{{"id", "x"}, {"text", text}});
        // The number makes an id that differs from the bare text. The calls below that pass the
        // bare text therefore name something that does not exist.
        const std::string id = text + std::to_string(n++);
        ASSERT_TRUE(db->UpdateState(id, json));
        EXPECT_EQ(db->LoadStateData(id, nullptr), json);
        ASSERT_TRUE(db->SaveConfig("text_config", id, json));
        ASSERT_TRUE(db->SaveSharedState("event_state", id, json));
        EventRecord e;
        // A second shared row for each text, such as "it's0" and "it's0e". Seven texts therefore
        // give 14 rows in event_state.
        e.id = id + "e";
        ASSERT_TRUE(db->UpdateSharedState(e));
        EXPECT_EQ(db->LoadSyncInfo(text), "");
        // Here the text stands where a known key, table or state is expected. These calls must
        // refuse it and not create it, unlike UpdateState, which adds a row for a new id.
        EXPECT_FALSE(db->SaveSyncInfo(text, json));
        EXPECT_FALSE(db->SaveConfig(text, id, json));
        EXPECT_FALSE(db->SaveSharedState(text, id, json));
        EXPECT_FALSE(db->RegisterAndInitSharedState(text));
        EXPECT_FALSE(db->SyncState(text, json));
    }
    const auto texts = db->LoadConfig<TextRecord>();
    ASSERT_EQ(texts.size(), std::size(kHostile));
    EXPECT_EQ(texts[1].text, kHostile[1]);
    EXPECT_EQ(db->LoadSharedState<EventRecord>().size(), 2 * std::size(kHostile));
    EXPECT_EQ(SqlText(fx.Local(), "SELECT name FROM sqlite_master ORDER BY 1"), tables);
    EXPECT_EQ(SqlText(fx.Local(), "SELECT * FROM sync_info ORDER BY 1"), syncInfo);
    // The shipped file has 17 states and the hostile ones were added after them, with row ids 18
    // to 24. The limit leaves those out, so that the old rows can be compared with the earlier
    // reading.
    EXPECT_EQ(SqlText(fx.Local(), "SELECT * FROM state WHERE rowid <= 17 ORDER BY 1"), otherStates);
}

TEST(GameDbReliability, AHostileTableNameOfTheFileIsQuotedEverywhere) {
    DbFixture fx;
    // The double quote would end a quoted identifier and the apostrophe a string, so a statement
    // that puts the name in unquoted, in either role, breaks. The endings follow those of
    // text_config and event_state.
    const std::string table = "we\"ird'; DROP TABLE state; --_config";
    const std::string shared = "we\"ird'; DROP TABLE state; --_state";
    Sql(fx.Shipped(),
        "CREATE TABLE " + data::SqlIdentifier(table) + " (" + data::SqlIdentifier(table + "_id") +
            " TEXT PRIMARY KEY, " + data::SqlIdentifier(table + "_data") +
            " TEXT);"
            "CREATE TABLE " +
            data::SqlIdentifier(shared) + " (" + data::SqlIdentifier(shared + "_id") +
            " TEXT PRIMARY KEY, " + data::SqlIdentifier(shared + "_data") + " TEXT, " +
            data::SqlIdentifier(shared + "_sync") + " INTEGER DEFAULT 0);");
    eng::test::ConsoleCapture console;
    auto db = fx.Start();
    EXPECT_EQ(db->StateTables().back(), shared);
    EXPECT_TRUE(db->SaveConfig(table, "a", "{}"));
    EXPECT_TRUE(db->SaveSharedState(shared, "a", "{}"));
    EXPECT_TRUE(db->UpdateState("settingsState", "{}"));
    const auto updates = db->GetOutdatedData();
    // settingsState, saved just above, is the one outdated state.
    EXPECT_EQ(updates.playerData.size(), 1u);
    EXPECT_EQ(updates.listStateData.count(shared), 0u);  // saved from the server: not outdated
    EXPECT_EQ(db->LoadConfigRows(table).size(), 1u);
    EXPECT_EQ(db->SetSyncStatus(SyncStatus::InProgress, SyncStatus::Updated),
              0);  // the last table's count
    EXPECT_TRUE(db->ClearSharedStateTable(shared));
    // The name spells out a DROP of this table; all 17 rows being there shows that it was not run.
    EXPECT_EQ(SqlText(fx.Local(), "SELECT count(*) FROM state"), "17");
}

}  // namespace
}  // namespace dbtest

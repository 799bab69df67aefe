/*
 * Keeps the game's SQLite file: start-up chooses, refreshes or copies it, and afterwards the
 * methods read and write state, shared-state, config and sync rows. InitDB or InitLocalDB has to
 * set dbPath before the others can connect. Most operations hand a lambda to Frame, which holds
 * the lock, opens the kept connection and turns an exception into a false result; most writes go
 * on through ExecuteQueryWithLockCheck, which retries. Rows changed locally are marked Outdated,
 * GetOutdatedData hands them out and marks them InProgress, and SetSyncStatus moves them on.
 */
#include "data/db/GameDB.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <system_error>
#include <thread>
#include <typeinfo>

#include "data/db/AssetUtils.h"
#include "data/db/DbRefresh.h"
#include "engine/Time.h"
#include "foundation/log/Debugger.h"
#include "meta/RuntimeTypeName.h"

namespace data {

namespace {

using eng::Console;

// Counts the first try too. The failure message in ExecuteQueryWithLockCheck spells the number
// out, so the two change together.
constexpr int kAttempts = 3;
// Multiplied by the attempt number, so the pauses grow: 25 ms, then 50 ms. They come on top of the
// busy timeout the connection was opened with.
constexpr std::chrono::milliseconds kBusyBackOff{25};
// The login token is a secret: its value never goes into a log.
constexpr std::string_view kTokenKey = "token";

// The enum's numbers are what the sync columns store, so renumbering SyncStatus would change the
// meaning of rows already on disk.
int64_t Status(SyncStatus status) { return static_cast<int64_t>(status); }

// The update numbers its values data, status, id and the insert id, data, status; callers
// therefore pass two lists in different orders.
constexpr std::string_view kUpdateState =
    "UPDATE state SET state_data=?1, state_sync=?2 WHERE state_id=?3";
constexpr std::string_view kInsertState =
    "INSERT INTO state (state_id, state_data, state_sync) VALUES (?1, ?2, ?3)";
// Shared tables name their columns after themselves, so these patterns need TableSql to fill in
// the table before they can be prepared.
constexpr std::string_view kUpdateShared =
    "UPDATE {0} SET {0_data}=?1, {0_sync}=?2 WHERE {0_id}=?3";
constexpr std::string_view kInsertShared =
    "INSERT INTO {0} ({0_id}, {0_data}, {0_sync}) VALUES (?1, ?2, ?3)";

// `pattern` with "{0}" as the quoted table name and "{0_x}" as the quoted column table + "_x".
std::string TableSql(std::string_view pattern, std::string_view table) {
    // With the table "club_state", "{0}" becomes the identifier club_state and "{0_data}" becomes
    // club_state_data: the text between "{0" and "}" is appended to the table name. Text outside
    // the braces is copied one character at a time.
    std::string sql;
    for (size_t i = 0; i < pattern.size();) {
        if (pattern.compare(i, 2, "{0") == 0) {
            // Every "{0" in a pattern must have its closing brace, because the position after that
            // brace is where the scan goes on.
            const size_t close = pattern.find('}', i);
            std::string name(table);
            name += pattern.substr(i + 2, close - i - 2);
            // SQLite cannot bind a table or column name as a parameter, so names go into the text
            // as identifiers while row values stay bound.
            sql += SqlIdentifier(name);
            i = close + 1;
        } else {
            sql += pattern[i++];
        }
    }
    return sql;
}

// The name must be longer than the postfix: "level_config" matches "_config", a table called just
// "_config" does not.
bool HasPostfix(std::string_view name, std::string_view postfix) {
    return name.size() > postfix.size() && name.ends_with(postfix);
}

// Appends the (id, data) rows of a two-column query.
void ReadRows(SqlStatement& statement, std::vector<TableRow>& rows) {
    while (statement.Step()) rows.push_back({statement.Text(0), statement.Text(1)});
}

}  // namespace

// No file is touched here; the options are first used by InitDB or InitLocalDB.
GameDB::GameDB(GameDbOptions options) : options_(std::move(options)) {}

template <class Work>
bool GameDB::Frame(std::string_view operation, Work&& work, eng::LogKind failureKind) {
    // Held for the whole operation, so the steps of one lambda are not mixed with another
    // thread's. The lambdas call methods that lock again on the same thread, so the mutex has to
    // be recursive.
    std::lock_guard lock(_dbAccessLock);
    try {
        // Inside the try, so a database that is not initialised or cannot be opened is reported as
        // a failure of this operation.
        ConnectDB();
        work();
        return true;
    } catch (const std::exception& e) {
        // PlayerSave repeats this text. Whatever the lambda stored in its captured variables
        // before it threw stays there, so each caller decides whether a partial result counts.
        lastFailure_ = "GameDB." + std::string(operation) + " - " + e.what();
        Console::Write(failureKind, lastFailure_);
        // The next operation starts on a fresh connection. The lambda's own statements are gone by
        // now, since unwinding destroyed them before this handler ran.
        DisconnectDB();
        return false;
    }
}

// Raises a failed save of the player's data beyond the log and hands its argument back unchanged.
// It quotes lastFailure_, so it must directly follow the Frame call whose result it is given;
// another failing operation in between would replace the text.
bool GameDB::PlayerSave(bool written) {
    // Busy files were waited for and retried: what failed now stays unsaved.
    if (!written) eng::App::Fail("the player's data could not be saved: " + lastFailure_);
    return written;
}

void GameDB::ConnectDB() {
    // Calling this with an open connection does nothing, so it can be called before any piece of
    // work.
    if (_dbcon) return;
    // An empty path would make SQLite open a private temporary database.
    if (dbPath.empty()) throw std::runtime_error("the database is not initialised");
    _dbcon.emplace(dbPath, options_.busyTimeoutMs);
    // A file of an earlier version, in the rollback journal, converts here.
    if (!writeAheadLog_) return;
    // This reason stands when UseWriteAheadLog returns false; an SqlError replaces it with its own
    // text. In both cases the connection stays open and usable, and the conversion is tried again
    // on the next connect.
    std::string why = "the file system has no shared memory";
    try {
        if (_dbcon->UseWriteAheadLog()) return;
    } catch (const SqlError& e) {
        why = e.what();
    }
    Console::LogWarning("GameDB - the database keeps its old journal mode for now: " +
                        dbPath.string() + " (" + why + ")");
}

void GameDB::DisconnectDB() {
    if (!_dbcon) return;
    const std::string error = _dbcon->Close();
    if (!error.empty()) Console::Log("GameDB Error in GameDB.Disconnect - " + error);
    // Dropped even when closing reported an error, so that the next ConnectDB opens a new
    // connection instead of keeping this one.
    _dbcon.reset();
}

// Runs one writing statement and returns the number of rows it affected; zero is a normal result.
// Outside a transaction an SqlError of any kind, not just a busy file, leads to a reconnect and
// another try, and the error of the last try is rethrown. Other exceptions leave at once.
int GameDB::ExecuteQueryWithLockCheck(std::string_view query, SqlValues values) {
    std::lock_guard lock(_dbAccessLock);
    for (int attempt = 1;; ++attempt) {
        try {
            const int changed = Connection().Run(query, values);
            if (_debugQueries) {
                Console::Log("GameDB Activated query (affected " + std::to_string(changed) +
                             " rows):\n" + std::string(query));
            }
            return changed;
        } catch (const SqlError& e) {
            Console::LogError("GameDB Query failed with message: " + std::string(e.what()) + "\n" +
                              std::string(query));
            // Closing the connection would roll back the transaction UpdateRows has open, and a
            // retry would then write this row without the ones before it. The error goes up so
            // that UpdateRows can repeat the whole set.
            if (inTransaction_) throw;
            DisconnectDB();
            if (e.IsBusy()) {
                // The busy wait is over; give the other connection a moment more, then try again.
                Console::Log("GameDB Query failed due locked database, attempting to fix #" +
                             std::to_string(attempt));
                // Sleeps with the lock held, so other threads' operations wait as well. A
                // statement that stays busy pauses 25, 50 and 75 ms before it gives up.
                std::this_thread::sleep_for(kBusyBackOff * attempt);
            } else {
                Console::LogError("GameDB Query failed due error (not fixed): " +
                                  std::string(e.what()) + "\n" + std::string(query));
            }
            // Runs before the attempt count is checked, so a connection is open again even when
            // the error is about to be rethrown. If opening fails, that exception leaves instead
            // of the query's.
            ConnectDB();
            if (attempt == kAttempts) {
                Console::LogError("GameDB Failed to perform query 3 times. Canceling query.\n");
                if (_debugQueries) {
                    Console::Log("GameDB Activated query (affected 0 rows):\n" +
                                 std::string(query));
                }
                throw;
            }
        }
    }
}

// Writes a row whether or not it exists. SQLite counts a matched row as changed even when the new
// values equal the old ones, so zero means that no row has this id and the insert cannot collide
// with the row just looked for.
int GameDB::UpdateElseInsert(std::string_view update, SqlValues updateValues,
                             std::string_view insert, SqlValues insertValues) {
    const int changed = ExecuteQueryWithLockCheck(update, updateValues);
    if (changed > 0) return changed;
    if (_debugQueries) Console::Log("GameDB Update failed (new id), inserting new row");
    return ExecuteQueryWithLockCheck(insert, insertValues);
}

// The postfix is tested first and costs no query. The lookup compares the name exactly, so
// "Level_Config" is not found when the table is "level_config", although SQLite would accept
// either spelling in a statement. Callers run it inside a frame, since the query may throw.
bool GameDB::IsTable(const std::string& table, std::string_view postfix) {
    if (!postfix.empty() && !HasPostfix(table, postfix)) {
        return false;
    }
    SqlStatement statement = Connection().Prepare(
        "SELECT name FROM sqlite_master WHERE type='table' AND name=?1", {table});
    return statement.Step() && !statement.IsNull(0);
}

// The throwing form of IsTable, for callers that want an unknown name to fail their frame.
void GameDB::RequireTable(const std::string& table) {
    if (!IsTable(table)) throw std::runtime_error("no such table: " + table);
}

// Looks only at the list in memory, which start-up fills and RegisterAndInitSharedState extends. A
// table that exists in the file but was never listed is not a shared table here.
bool GameDB::IsSharedStateTable(const std::string& table) const {
    return std::find(_listStateTables.begin(), _listStateTables.end(), table) !=
           _listStateTables.end();
}

void GameDB::RequireSharedStateTable(const std::string& table) const {
    // The player's states, the sync bookkeeping, the version and the config tables are never
    // written as shared rows.
    if (!IsSharedStateTable(table)) throw std::runtime_error("not a shared state table: " + table);
}

// Start-up

void GameDB::Terminate() {
    Console::Log("GameDB.Terminate()");
    std::lock_guard lock(_dbAccessLock);
    // dbPath stays set, so a later operation would open the file again through ConnectDB.
    DisconnectDB();
}

// Start-up in a fixed order: settle the paths, compare the shipped and local versions, refresh an
// older local file, copy the shipped one when there is no local file, and only then open the kept
// connection. An exception on the way ends in false with the reason in lastFailure_.
bool GameDB::InitDB() {
    try {
        // An empty option means the engine's own folder; a filled one overrides it.
        const auto persistent = options_.persistentDataPath.empty() ? eng::App::PersistentDataPath()
                                                                    : options_.persistentDataPath;
        const auto streaming = options_.streamingAssetsPath.empty()
                                   ? eng::App::StreamingAssetsPath()
                                   : options_.streamingAssetsPath;
        if (persistent.empty()) throw std::runtime_error("no persistent data folder");
        dbFolder = persistent / "DB";
        dbPath = dbFolder / "game.db";
        dbStreamingAsset = streaming / "DB" / "game.db";

        // The calls that take this error code answer false for a path they cannot examine instead
        // of throwing.
        std::error_code ec;
        if (eng::App::Platform() == "Android") {
            // The packed file cannot be opened in place there.
            const auto tempFolder = dbFolder / "AndroidTemp";
            std::filesystem::create_directories(tempFolder, ec);
            const auto copy = tempFolder / "game.db";
            if (AssetUtils::CopyStreamingAssetsFile("DB/game.db", copy)) {
                // From here on the unpacked copy plays the shipped file. When unpacking fails the
                // packaged path stays, and the existence check below decides whether there is
                // anything to refresh from.
                dbStreamingAsset = copy;
                Console::Log("GameDB Android: Copied DB from streaming assets to temp folder:" +
                             copy.string());
            } else {
                Console::Log("GameDB Android: Faield to copy streaing asset to temp folde:" +
                             dbStreamingAsset.string());
            }
        }

        const bool shipped = std::filesystem::exists(dbStreamingAsset, ec);
        // Stays 0 without a shipped file, the same value CheckDBVersion gives for one it cannot
        // read.
        int shippedVersion = 0;
        if (shipped) {
            shippedVersion = CheckDBVersion(dbStreamingAsset);
            Console::Log("GameDB Found streaming asset: " + dbStreamingAsset.string() +
                         " version=" + std::to_string(shippedVersion));
        } else {
            Console::Log("GameDB Not found streaing asset:" + dbStreamingAsset.string());
        }

        bool refresh = false;
        if (std::filesystem::exists(dbPath, ec)) {
            const int localVersion = CheckDBVersion(dbPath);
            Console::Log("GameDB Found db: " + dbPath.string() +
                         " vesion =" + std::to_string(localVersion));
            // Local 3 against shipped 5 refreshes; 5 against 5 or 7 against 5 keeps the local
            // file. A local 0 refreshes whatever the shipped number is, since it also stands for a
            // version that could not be read. A negative local version never refreshes by itself.
            refresh = localVersion == 0 || (localVersion >= 1 && localVersion < shippedVersion);
        } else {
            Console::Log("GameDB Not found db:" + dbPath.string());
        }

        // This overload throws, so a folder that cannot be made ends start-up here rather than at
        // the first write.
        std::filesystem::create_directories(dbFolder);
        if (options_.forceReset) {
            Console::Log("GameDB Forcing database reset by local config setting");
            // A forced reset takes the same road as a version refresh, so the player's state rows
            // are still carried into the new copy; it is the rest of the file that starts over.
            refresh = true;
        }
        _debugQueries = options_.debugQueries;

        // A refresh without a source is dropped, and start-up goes on with the local file as it
        // is.
        if (refresh && !shipped) {
            Console::LogWarning("GameDB No streaming asset to refresh from, keeping local db: " +
                                dbPath.string());
        } else if (refresh) {
            Console::Log(
                "GameDB Found newer version of database in assest, storing current state and "
                "updating new configs");
            // A refresh that fails does not throw. The local file then stays in place, and
            // start-up continues with the older content.
            TableCopyFlow(dbStreamingAsset, dbPath);
        }

        if (!std::filesystem::exists(dbPath, ec)) {
            // Without a shipped file this throws, which ends InitDB with a failure instead of
            // going on to copy a file that is not there.
            if (!shipped) DownloadDefaultDB();
            // A journal or log without its file would be applied to the fresh copy.
            if (std::filesystem::exists(LogFileOf(dbPath), ec)) {
                // Only the warning is written here; CopyDatabaseFile below removes the old journal
                // and log before it copies.
                Console::LogWarning("GameDB - removing a log left without its database: " +
                                    LogFileOf(dbPath).string());
            }
            if (!DbRefresh::CopyDatabaseFile(dbStreamingAsset, dbPath, options_.busyTimeoutMs)) {
                throw std::runtime_error("could not copy " + dbStreamingAsset.string() + " to " +
                                         dbPath.string());
            }
            Console::Log("GameDB No local DB copy over the source db");
        }
        // Set once the local file is in place, so ConnectDB asks for the write-ahead log on the
        // kept connection. The version checks and the refresh above use connections of their own,
        // which this flag does not touch.
        writeAheadLog_ = true;
        SetupDbConnectionAndStatus();
        return true;
    } catch (const std::exception& e) {
        lastFailure_ = "GameDB.InitDB - " + std::string(e.what());
        Console::LogException(lastFailure_);
        return false;
    }
}

// Opens the shipped database in its own folder, with no copy, version check or refresh, so edits
// land in the file that is shipped. It does not ask for the write-ahead log, unlike InitDB.
bool GameDB::InitLocalDB() {
    foundation::Debugger::Assert(options_.editor, "Local db can only be used in Engine Editor");
    const auto streaming = options_.streamingAssetsPath.empty() ? eng::App::StreamingAssetsPath()
                                                                : options_.streamingAssetsPath;
    dbFolder = streaming / "DB";
    dbPath = dbFolder / "game.db";
    _debugQueries = options_.debugQueries;
    std::error_code ec;
    if (!std::filesystem::exists(dbPath, ec)) {
        Console::LogException("GameDB.InitLocalDB - no shipped database: " + dbPath.string());
        return false;
    }
    SetupDbConnectionAndStatus();
    return true;
}

void GameDB::DownloadDefaultDB() {
    throw std::runtime_error("GameDB.DownloadDefaultDB() - not supported.");
}

void GameDB::TableCopyFlow(const std::filesystem::path& source,
                           const std::filesystem::path& target) {
    // The temporary copy lies in dbFolder next to the target, so the final step of the refresh is
    // a rename within one folder rather than a copy between file systems.
    DbRefresh refresh(source, target, dbFolder / "tempDBCopy.db", options_.busyTimeoutMs);
    if (refresh.Run()) {
        Console::Log("GameDB - DB UPDATE DONE to Version " +
                     std::to_string(CheckDBVersion(source)));
    }
}

void GameDB::SetupDbConnectionAndStatus() {
    const std::string timeout = std::to_string(options_.busyTimeoutMs);
    // Built for the log line; ConnectDB opens the file from dbPath and the busy timeout, not from
    // this string.
    _connectionString =
        "URI=file:" + dbPath.string() + ";Timeout=" + timeout + ";DefaultTimeout=" + timeout;
    Console::Log(_connectionString);
    // The list must be filled before SetSyncStatus runs, because that call walks it to reach the
    // shared tables.
    _listStateTables = GetAllStateTableNames();
    // Rows whose upload was cut short in an earlier run go again.
    SetSyncStatus(SyncStatus::InProgress, SyncStatus::Outdated);
}

// Opens a connection of its own, so it can look at the shipped file or at a local one before
// dbPath is in use, and leaves the kept connection alone. A missing row, a value that is not an
// integer and an unreadable file all come back as 0, which InitDB treats as older than anything
// shipped.
int GameDB::CheckDBVersion(const std::filesystem::path& path) {
    std::lock_guard lock(_dbAccessLock);
    try {
        SqlConnection connection(path, options_.busyTimeoutMs);
        // Declared after the connection, so it is destroyed first and the connection closes with
        // no statement left on it.
        SqlStatement statement = connection.Prepare("SELECT db_version_version FROM db_version");
        if (!statement.Step()) throw std::runtime_error("no version row");
        const auto version = statement.Int32(0);
        if (!version) throw std::runtime_error("the version is not an integer");
        return *version;
    } catch (const std::exception& e) {
        Console::Log("GameDB CheckDBVersion - no db, assuming version 0.\n" +
                     std::string(e.what()));
        return 0;
    }
}

// State rows

std::optional<std::string> GameDB::LoadStateData(const std::string& stateName, StateRead* read) {
    std::optional<std::string> data;
    bool noRow = false;
    bool nullData = false;
    const bool done = Frame("LoadState", [&] {
        SqlStatement statement = Connection().Prepare(
            "SELECT state_data, state_sync FROM state WHERE state_id = ?1", {stateName});
        if (_debugQueries) Console::Log("GameDB Activating query: " + statement.ExpandedSql());
        // Recorded before the throw, which is what lets the code after the frame tell a missing
        // row from a database error. If preparing or stepping throws, the flag is still false.
        noRow = !statement.Step();
        if (noRow) throw std::runtime_error("no row for state " + stateName);
        nullData = statement.IsNull(0);
        if (!nullData) data = statement.Text(0);
    });
    // A caller that passes no `read` gets the same empty result for a missing row, null data and a
    // failed database; only this value separates them. Null data is a successful read.
    if (read) {
        *read = !done      ? noRow ? StateRead::NoRow : StateRead::DatabaseFailed
                : nullData ? StateRead::NullData
                           : StateRead::Found;
    }
    return data;
}

// Stores a local change: the row is created when missing, and the Outdated mark makes the next
// GetOutdatedData pick it up.
bool GameDB::UpdateState(const std::string& stateId, const std::string& data) {
    return WriteState(stateId, data, SyncStatus::Outdated, true);
}

// Stores data that need not be sent again: the Updated mark keeps the row out of GetOutdatedData.
// A state without a row is not created, and the result is false.
bool GameDB::SyncState(const std::string& stateId, const std::string& data) {
    return WriteState(stateId, data, SyncStatus::Updated, false);
}

bool GameDB::WriteState(const std::string& stateId, const std::string& data, SyncStatus status,
                        bool addMissing) {
    bool written = false;
    const bool done = Frame(addMissing ? "UpdateState" : "SyncState", [&] {
        if (!addMissing) {
            // No matching row leaves `written` false without failing the frame, so nothing is
            // logged and the connection is kept.
            written = ExecuteQueryWithLockCheck(kUpdateState, {data, Status(status), stateId}) > 0;
            return;
        }
        // A player's change is never dropped for want of a seed row.
        written = UpdateElseInsert(kUpdateState, {data, Status(status), stateId}, kInsertState,
                                   {stateId, data, Status(status)}) > 0;
    });
    // Only a local change is escalated, and only when the frame failed; a failed SyncState is just
    // logged and returned as false.
    if (addMissing) (void)PlayerSave(done);
    return written;
}

bool GameDB::SetStateAside(const std::string& stateId, const std::optional<std::string>& data,
                           const std::string& reason) {
    // Taken once before the frame, so a retried insert keeps the same time.
    const std::string when = eng::WallClock::FormatUtc(eng::WallClock::Now());
    // The second value tells null from empty: without data it is 0 and the CASE, having no ELSE,
    // yields null, while an empty string goes in with 1 and stays an empty string. The state row
    // itself is not changed here.
    return Frame("SetStateAside", [&] {
        // The data goes in as null when the row held null.
        ExecuteQueryWithLockCheck(
            "INSERT INTO state_aside (state_aside_state_id, state_aside_data, state_aside_time, "
            "state_aside_reason) VALUES (?1, CASE WHEN ?2 THEN ?3 END, ?4, ?5)",
            {stateId, int64_t{data.has_value()}, data.value_or(std::string()), when, reason});
    });
}

// Writes all the given rows or none of them, in one transaction that is repeated as a whole when
// the file is busy. An empty set commits an empty transaction and returns true.
bool GameDB::UpdateRows(const RowWrites& rows) {
    bool written = false;
    const bool done = Frame("UpdateRows", [&] {
        // Names are checked before the transaction begins, so one wrong table refuses the whole
        // set with nothing written and nothing to roll back.
        for (const RowWrites::Shared& shared : rows.shared) {
            bool known = false;
            for (const std::string& table : _listStateTables)
                known = known || table == shared.table;
            if (!known) throw std::runtime_error("not a shared state table: " + shared.table);
        }
        const int64_t outdated = Status(SyncStatus::Outdated);
        for (int attempt = 1;; ++attempt) {
            try {
                // Immediate: the write lock is taken up front, so a busy file fails here.
                Connection().Run("BEGIN IMMEDIATE");
                // Set only after BEGIN succeeded, so a failed BEGIN is not followed by a ROLLBACK.
                // While it is set, ExecuteQueryWithLockCheck passes errors up instead of
                // reconnecting.
                inTransaction_ = true;
                for (const TableRow& state : rows.states) {
                    UpdateElseInsert(kUpdateState, {state.data, outdated, state.id}, kInsertState,
                                     {state.id, state.data, outdated});
                }
                for (const RowWrites::Shared& shared : rows.shared) {
                    const TableRow& row = shared.row;
                    UpdateElseInsert(
                        TableSql(kUpdateShared, shared.table), {row.data, outdated, row.id},
                        TableSql(kInsertShared, shared.table), {row.id, row.data, outdated});
                }
                // The flag is cleared after the commit, not before, so a COMMIT that fails is
                // still rolled back below.
                Connection().Run("COMMIT");
                inTransaction_ = false;
                written = true;
                return;
            } catch (const std::exception& e) {
                // The flag is copied and cleared before the rollback, so later statements get
                // their normal retries back whatever the rollback does.
                const bool open = inTransaction_;
                inTransaction_ = false;
                if (open) {
                    try {
                        Connection().Run("ROLLBACK");
                    } catch (const SqlError&) {
                        // A transaction SQLite ended itself: nothing is left to roll back.
                    }
                }
                const auto* sqlError = dynamic_cast<const SqlError*>(&e);
                // Only a busy file is worth repeating. The first two busy attempts pause 25 and 50
                // ms and start over from BEGIN; the third, like any other error, goes to Frame,
                // which drops the connection.
                if (!sqlError || !sqlError->IsBusy() || attempt == kAttempts) throw;
                std::this_thread::sleep_for(kBusyBackOff * attempt);
            }
        }
    });
    (void)PlayerSave(done);
    return written;
}

// Touches the state table only and moves only rows marked Updated; rows already InProgress or
// Outdated keep their mark, and shared tables are left alone. True means that the statement ran,
// even if it matched nothing.
bool GameDB::SetStateDataAsOutdated() {
    return Frame("SetStateDataAsOutdated", [&] {
        ExecuteQueryWithLockCheck("UPDATE state SET state_sync=?1 WHERE state_sync = ?2",
                                  {Status(SyncStatus::Outdated), Status(SyncStatus::Updated)});
        Console::Log("GameDB - set all updated states as outdated to force sync of all states");
    });
}

// Sync info

std::string GameDB::LoadSyncInfo(const std::string& key) {
    std::string value;
    Frame("LoadSyncInfo", [&] {
        SqlStatement statement = Connection().Prepare(
            "SELECT sync_info_value FROM sync_info WHERE sync_info_key = ?1", {key});
        // The expanded text contains the key but not the value, so it can be logged for the token
        // too.
        if (_debugQueries) Console::Log("GameDB Activating query: " + statement.ExpandedSql());
        if (statement.Step()) {
            value = statement.Text(0);
        } else {
            // A missing key is an error in the log but not a failed frame: the connection is kept
            // and the caller gets an empty string, the same as after a database failure.
            Console::LogError("Missing key in sync_info table :" + key);
        }
        if (_debugQueries) {
            Console::Log("GameDB Loaded sync info: \"" + key + "\"=\"" +
                         (key == kTokenKey ? "(hidden)" : value) + "\"");
        }
    });
    return value;
}

bool GameDB::SaveSyncInfo(const std::string& key, const std::string& value) {
    bool written = false;
    Frame("SaveSyncInfo", [&] {
        // Updates only, so a key without a row is not added and gives false. The statement goes
        // straight to the connection, without the retries of ExecuteQueryWithLockCheck.
        written = Connection().Run("UPDATE sync_info SET sync_info_value=?1 WHERE sync_info_key=?2",
                                   {value, key}) > 0;
    });
    return written;
}

// Config tables

std::vector<TableRow> GameDB::LoadConfigRows(const std::string& table) {
    // A read that fails halfway gives an empty list, so a config table is never seen with only
    // some of its rows.
    return LoadTableRows("LoadConfig", table, false);
}

bool GameDB::SaveConfig(const std::string& configTable, const std::string& configId,
                        const std::string& configData) {
    bool written = false;
    // An unknown table is skipped with a return rather than an exception, so the frame succeeds
    // and the kept connection survives.
    Frame("SaveConfig", [&] {
        // Only config tables: what the server sends never reaches the player's rows.
        if (!IsTable(configTable, "_config")) {
            Console::LogWarning("GameDB - Skipping save of non existing config table: " +
                                configTable);
            return;
        }
        // The update binds data then id, the insert id then data. Neither pattern names a sync
        // column, since config rows are not marked for upload.
        written = UpdateElseInsert(
                      TableSql("UPDATE {0} SET {0_data}=?1 WHERE {0_id}=?2", configTable),
                      {configData, configId},
                      TableSql("INSERT INTO {0} ({0_id}, {0_data}) VALUES (?1, ?2)", configTable),
                      {configId, configData}) > 0;
    });
    return written;
}

bool GameDB::TableExists(const std::string& tableName) {
    bool exists = false;
    // A failed query also reads as false, since `exists` is set only when the lookup finishes.
    Frame("TableExists", [&] { exists = IsTable(tableName); });
    return exists;
}

std::vector<std::string> GameDB::GetAllConfigTableNames() {
    return GetAllTableNamesWithPostfix("_config");
}

std::vector<std::string> GameDB::GetAllTableNamesWithPostfix(std::string_view postfix) {
    std::vector<std::string> names;
    Frame("GetAllTableNamesWithPostfix", [&] {
        SqlStatement statement =
            Connection().Prepare("SELECT tbl_name FROM sqlite_master WHERE type='table'");
        while (statement.Step()) {
            std::string name = statement.Text(0);
            // Compared here and not with LIKE, where an underscore matches any character and
            // "_config" would also accept "myXconfig".
            if (HasPostfix(name, postfix)) {
                names.push_back(std::move(name));
            }
        }
    });
    return names;
}

// Shared-state tables

bool GameDB::RegisterAndInitSharedState(const std::string& tableName) {
    // False means that this call registered nothing: the table was listed already, does not exist,
    // lacks the "_state" postfix or could not be looked up.
    if (IsSharedStateTable(tableName)) return false;
    bool registered = false;
    Frame("RegisterAndInitSharedState", [&] {
        if (!IsTable(tableName, "_state")) {
            Console::LogError(
                "GameDB - Skipping registration of non existing shared state table: " + tableName);
            return;
        }
        // Listed before its rows are reset, so from here on the table takes part in the sync
        // calls.
        _listStateTables.push_back(tableName);
        registered = true;
        // Repeats for a table that joins late what start-up does for the listed ones: uploads cut
        // short go back to Outdated and are sent again.
        ExecuteQueryWithLockCheck(
            TableSql("UPDATE {0} SET {0_sync}=?1 WHERE {0_sync}=?2", tableName),
            {Status(SyncStatus::Outdated), Status(SyncStatus::InProgress)});
    });
    return registered;
}

std::vector<TableRow> GameDB::LoadSharedStateRows(const std::string& table) {
    // Unlike config rows, shared rows read before an error are kept and returned.
    return LoadTableRows("LoadSharedState", table, true);
}

std::optional<SyncStatus> GameDB::LoadSharedStateSync(const std::string& shared,
                                                      const std::string& sharedId) {
    // A table named by the server may be any table; one that holds no shared rows has none to
    // look up, and asking would fail the frame and drop the kept connection.
    if (!IsSharedStateTable(shared)) {
        Console::LogWarning("GameDB - Skipping sync lookup in non existing shared state table: " +
                            shared);
        return std::nullopt;
    }
    std::optional<SyncStatus> status;
    Frame("LoadSharedStateSync", [&] {
        SqlStatement statement = Connection().Prepare(
            TableSql("SELECT {0_sync} FROM {0} WHERE {0_id}=?1", shared), {sharedId});
        if (!statement.Step()) return;
        // The result stays empty for a missing row, for a value that is no integer and after a
        // failed query, so a caller cannot tell these apart from an unlisted table.
        if (const auto value = statement.Int32(0)) status = static_cast<SyncStatus>(*value);
    });
    return status;
}

std::vector<TableRow> GameDB::LoadTableRows(std::string_view operation, const std::string& table,
                                            bool keepPartial) {
    std::vector<TableRow> rows;
    const bool done = Frame(operation, [&] {
        // Checked first, so an unknown name fails with a clear message instead of an SQL error
        // from the query built out of it.
        RequireTable(table);
        const std::string query = TableSql("SELECT {0_id}, {0_data} FROM {0}", table);
        SqlStatement statement = Connection().Prepare(query);
        ReadRows(statement, rows);
        if (_debugQueries) {
            Console::Log("GameDB " + std::string(operation) + " (got " +
                         std::to_string(rows.size()) + " records): " + query);
        }
    });
    // Rows are appended while stepping, so after a failure the list may hold the first part of the
    // table; this line decides whether the caller sees it.
    if (!done && !keepPartial) rows.clear();
    return rows;
}

bool GameDB::WriteSharedState(const std::string& table, const std::string& id,
                              const std::string& json, SyncStatus status) {
    bool written = false;
    // The status chooses the name in the log as well as the mark in the row: Outdated is a local
    // change, and a failure to store it is escalated below. The other statuses only log an error
    // and return false.
    const bool done = Frame(
        status == SyncStatus::Outdated ? "UpdateSharedState" : "SyncSharedState",
        [&] {
            // An unlisted table throws here and fails the frame, where SaveSharedState skips it
            // with a warning.
            RequireSharedStateTable(table);
            written =
                UpdateElseInsert(TableSql(kUpdateShared, table), {json, Status(status), id},
                                 TableSql(kInsertShared, table), {id, json, Status(status)}) > 0;
        },
        eng::LogKind::Error);
    if (status == SyncStatus::Outdated) (void)PlayerSave(done);
    return written;
}

bool GameDB::SaveSharedState(const std::string& shared, const std::string& sharedId,
                             const std::string& sharedData) {
    // Only shared-state tables: what the server sends never reaches the player's rows.
    if (!IsSharedStateTable(shared)) {
        Console::LogWarning("GameDB - Skipping save of non existing shared state table: " + shared);
        return false;
    }
    bool written = false;
    Frame("SaveSharedState", [&] {
        // The sync column is not named, so an existing row keeps its mark and a new row gets
        // whatever default the table defines.
        written =
            UpdateElseInsert(TableSql("UPDATE {0} SET {0_data}=?1 WHERE {0_id}=?2", shared),
                             {sharedData, sharedId},
                             TableSql("INSERT INTO {0} ({0_id}, {0_data}) VALUES (?1, ?2)", shared),
                             {sharedId, sharedData}) > 0;
    });
    return written;
}

bool GameDB::DeleteSharedStateRow(const std::string& table, const std::string& id) {
    bool deleted = false;
    Frame(
        "DeleteSharedState",
        [&] {
            RequireSharedStateTable(table);
            // An id without a row gives false without an error, the same result as a failed
            // delete.
            deleted = ExecuteQueryWithLockCheck(TableSql("DELETE FROM {0} WHERE {0_id}=?1", table),
                                                {id}) > 0;
        },
        eng::LogKind::Error);
    return deleted;
}

bool GameDB::ClearSharedStateTable(const std::string& table) {
    // The result says whether the statement ran, so clearing an empty table is a success too. A
    // failure is written as an ordinary log line.
    return Frame(
        "ClearSharedStateData",
        [&] {
            RequireSharedStateTable(table);
            const int deleted = ExecuteQueryWithLockCheck(TableSql("DELETE FROM {0}", table));
            Console::Log("Clear shared table \"" + table + "\" - " + std::to_string(deleted) +
                         " rows");
        },
        eng::LogKind::Log);
}

// Sync bookkeeping

int GameDB::SetSyncStatus(SyncStatus oldStatus, SyncStatus newStatus) {
    int changed = 0;
    Frame("SetSyncStatus", [&] {
        changed = ExecuteQueryWithLockCheck("UPDATE state SET state_sync=?1 WHERE state_sync = ?2",
                                            {Status(newStatus), Status(oldStatus)});
        // The shared tables carry their own names in their columns, so each one needs its own
        // statement. The statements are not one transaction: after a failure the tables already
        // done keep their new mark.
        for (const std::string& table : _listStateTables) {
            changed = ExecuteQueryWithLockCheck(
                TableSql("UPDATE {0} SET {0_sync}=?1 WHERE {0_sync}=?2", table),
                {Status(newStatus), Status(oldStatus)});
        }
    });
    return changed;
}

// Moves only the rows that were carried, and only if nothing has changed since. Say a row went out
// with data A and the player then saved B: UpdateState marked it Outdated, so a change from
// InProgress to Updated matches neither its status nor its data, and B goes out with the next
// upload.
int GameDB::SetSyncStatus(const SyncUpdates& carried, SyncStatus oldStatus, SyncStatus newStatus) {
    int changed = 0;
    Frame("SetSyncStatus", [&] {
        for (const auto& [stateId, json] : carried.playerData) {
            changed += ExecuteQueryWithLockCheck(
                "UPDATE state SET state_sync=?1 WHERE state_id=?2 AND state_sync=?3 AND "
                "state_data=?4",
                {Status(newStatus), stateId, Status(oldStatus), json});
        }
        for (const auto& [table, ids] : carried.listStateIds) {
            // A table that is not listed is passed over, and the other tables are still handled.
            if (!IsSharedStateTable(table)) continue;
            const auto rows = carried.listStateData.find(table);
            const std::string query = TableSql(
                "UPDATE {0} SET {0_sync}=?1 WHERE {0_id}=?2 AND {0_sync}=?3 AND {0_data}=?4",
                table);
            // ids[i] belongs to rows[i], the pairing GetOutdatedData builds. The loop ends with
            // the shorter list, and a table without data entries updates nothing.
            for (std::size_t i = 0;
                 rows != carried.listStateData.end() && i < ids.size() && i < rows->second.size();
                 ++i) {
                changed += ExecuteQueryWithLockCheck(
                    query, {Status(newStatus), ids[i], Status(oldStatus), rows->second[i]});
            }
        }
    });
    return changed;
}

// Reads the outdated states and marks them InProgress in one go. It has no frame of its own: the
// caller's frame supplies the connection and the lock, which keeps this object's other threads
// from adding an outdated row between the read and the mark.
int GameDB::TakeOutdatedStates(std::map<std::string, std::string>& states) {
    static constexpr std::string_view query =
        "SELECT state_id, state_data FROM state WHERE state_sync=?1";
    std::vector<TableRow> rows;
    {
        // The inner block ends the statement before the UPDATE below, which may close and reopen
        // the connection when it has to retry.
        SqlStatement statement = Connection().Prepare(query, {Status(SyncStatus::Outdated)});
        ReadRows(statement, rows);
    }
    if (_debugQueries) {
        for (const TableRow& row : rows)
            Console::Log("GameDB Syncing state to server: id=" + row.id + " data=" + row.data);
        Console::Log("GameDB GetOutdatedData (got " + std::to_string(rows.size()) +
                     "state records): " + std::string(query));
    }
    if (rows.empty()) return 0;
    const int marked =
        ExecuteQueryWithLockCheck("UPDATE state SET state_sync=?1 WHERE state_sync = ?2",
                                  {Status(SyncStatus::InProgress), Status(SyncStatus::Outdated)});
    // The caller's map is filled only after the mark succeeded, so a failed UPDATE leaves it
    // untouched. An entry already there under the same id is replaced.
    for (TableRow& row : rows) states[row.id] = std::move(row.data);
    return marked;
}

// Collects what has to be uploaded, first the player's states and then each listed shared table,
// marking it InProgress on the way. There is no transaction around it: if a later table fails, the
// rows taken before it are already marked and are still returned.
SyncUpdates GameDB::GetOutdatedData() {
    SyncUpdates updates;
    Frame("GetOutdatedData", [&] {
        TakeOutdatedStates(updates.playerData);
        for (const std::string& table : _listStateTables) {
            const std::string query =
                TableSql("SELECT {0_id}, {0_data} FROM {0} WHERE {0_sync}=?1", table);
            std::vector<TableRow> rows;
            {
                SqlStatement statement =
                    Connection().Prepare(query, {Status(SyncStatus::Outdated)});
                ReadRows(statement, rows);
            }
            for (const TableRow& row : rows) {
                // Row data may be the player's own: only with debugQueries.
                Console::Log("GameDB Syncing shared to server: id=" + row.id +
                             (_debugQueries ? " data=" + row.data : ""));
            }
            if (_debugQueries) {
                Console::Log("GameDB GetOutdatedData (got " + std::to_string(rows.size()) +
                             "shared records): " + query);
            }
            // Skipping here also keeps the table out of the result, because the lookups below
            // would create empty lists for it.
            if (rows.empty()) continue;
            ExecuteQueryWithLockCheck(
                TableSql("UPDATE {0} SET {0_sync}=?1 WHERE {0_sync}=?2", table),
                {Status(SyncStatus::InProgress), Status(SyncStatus::Outdated)});
            auto& list = updates.listStateData[table];
            auto& ids = updates.listStateIds[table];
            for (TableRow& row : rows) {
                // Id and data are appended together, so equal positions belong to one row.
                // SetSyncStatus relies on this when it confirms the upload.
                ids.push_back(std::move(row.id));
                list.push_back(std::move(row.data));
            }
        }
    });
    return updates;
}

// The variant for the player's states alone: shared rows stay Outdated and wait for the other
// overload. The result is the number of rows marked.
int GameDB::GetOutdatedData(std::map<std::string, std::string>& outdatedStates) {
    int marked = 0;
    Frame("GetOutdatedData", [&] { marked = TakeOutdatedStates(outdatedStates); });
    return marked;
}

// Maintenance

void GameDB::IncrementLocalDBVersion() {
    foundation::Debugger::Assert(options_.editor,
                                 "Local db can only be incremented in Engine Editor");
    std::lock_guard lock(_dbAccessLock);
    try {
        if (dbPath.empty()) throw std::runtime_error("the database is not initialised");
        // A separate connection, and no Frame around it, so a failure here is logged without
        // dropping the kept connection.
        SqlConnection connection(dbPath, options_.busyTimeoutMs);
        std::optional<int32_t> version;
        {
            SqlStatement statement =
                connection.Prepare("SELECT db_version_version FROM db_version");
            if (statement.Step()) version = statement.Int32(0);
        }
        if (!version) throw std::runtime_error("no integer version row");
        // A version of 4 becomes 5, which makes InitDB refresh local files that still say 4. The
        // value is widened before the addition, so it cannot overflow 32 bits.
        connection.Run("UPDATE db_version SET db_version_version = ?1", {int64_t{*version} + 1});
    } catch (const std::exception& e) {
        Console::Log("GameDB IncrementLocalDBVersion - no db, assuming version 0.\n" +
                     std::string(e.what()));
    }
}

std::vector<StateRawData> GameDB::LoadStateRawData() {
    std::vector<StateRawData> rows;
    Frame("LoadStateRawData", [&] {
        const std::string query =
            TableSql("SELECT {0_id}, {0_data}, {0_sync} FROM {0}", StateRawData::GetTableName());
        SqlStatement statement = Connection().Prepare(query);
        while (statement.Step()) {
            // The reference is used only until the next row is added, since growing the vector may
            // move its elements.
            StateRawData& row = rows.emplace_back(statement.Text(0));
            row.RawData = statement.Text(1);
            // A null status is read as the enum value 0. Rows read before a failure are returned,
            // as nothing clears the list.
            row.Sync = static_cast<SyncStatus>(statement.Int32(2).value_or(0));
        }
        if (_debugQueries) {
            Console::Log("GameDB LoadConfig (got " + std::to_string(rows.size()) +
                         " records): " + query);
        }
    });
    return rows;
}

bool GameDB::SaveStateRawData(const std::string& stateTable, const StateRawData& stateRawData) {
    bool written = false;
    Frame("SaveStateRawData", [&] {
        if (!IsTable(stateTable)) {
            Console::LogWarning("GameDB - Skipping save of non existing state table: " +
                                stateTable);
            return;
        }
        const int64_t sync = Status(stateRawData.Sync);
        // Can rename a row: it is found by OriginalId and gets ID. With OriginalId "a" and ID "b",
        // row a becomes b; if there is no a, a new row b is inserted. The status is stored as
        // given, not forced to Outdated.
        written = UpdateElseInsert(
                      TableSql("UPDATE {0} SET {0_id}=?1, {0_data}=?2, {0_sync}=?3 WHERE {0_id}=?4",
                               stateTable),
                      {stateRawData.ID, stateRawData.RawData, sync, stateRawData.OriginalId},
                      TableSql("INSERT INTO {0} ({0_id}, {0_data}, {0_sync}) VALUES (?1, ?2, ?3)",
                               stateTable),
                      {stateRawData.ID, stateRawData.RawData, sync}) > 0;
    });
    return written;
}

bool GameDB::DeleteConfig(const std::string& configTable, const std::string& configId) {
    foundation::Debugger::Assert(options_.editor, "DeleteConfig can only be used in Engine Editor");
    bool deleted = false;
    Frame("DeleteConfig", [&] {
        // No postfix is asked for, so any existing table passes; DeleteStateRawData depends on
        // this to reuse the method for state tables.
        if (!IsTable(configTable)) {
            Console::LogWarning("GameDB - Skipping delete from non existing config table: " +
                                configTable);
            return;
        }
        deleted = ExecuteQueryWithLockCheck(
                      TableSql("DELETE FROM {0} WHERE {0_id} = ?1", configTable), {configId}) > 0;
        if (!deleted) {
            Console::Log("GameDB Delete failed (" + configId +
                         "), config already deleted or did not exist");
        }
    });
    return deleted;
}

bool GameDB::DeleteAllConfigs(const std::string& configTable) {
    foundation::Debugger::Assert(options_.editor,
                                 "DeleteAllConfigs can only be used in Engine Editor");
    bool deleted = false;
    Frame("DeleteAllConfigs", [&] {
        if (!IsTable(configTable)) {
            Console::LogWarning("GameDB - Skipping delete from non existing config table: " +
                                configTable);
            return;
        }
        // Without a WHERE clause the whole table is emptied, and the result is false when it held
        // no rows.
        deleted = ExecuteQueryWithLockCheck(TableSql("DELETE FROM {0}", configTable)) > 0;
        if (!deleted) Console::Log("GameDB Delete failed, table already empty");
    });
    return deleted;
}

bool GameDB::DeleteStateRawData(const std::string& stateTable, const std::string& stateId) {
    // Works because the delete derives the id column from the table's name: "state" gives
    // state_id.
    return DeleteConfig(stateTable, stateId);
}

bool GameDB::DeleteAllStateRawDatas(const std::string& stateTable) {
    return DeleteAllConfigs(stateTable);
}

void GameDB::PrintException(const std::exception& e) {
    std::string inner;
    try {
        // Throws the exception nested in `e`, to be caught just below, and does nothing when there
        // is none; `inner` then stays empty.
        std::rethrow_if_nested(e);
    } catch (const std::exception& nested) {
        inner = meta::RuntimeFullName(typeid(nested)) + ": " + nested.what();
    } catch (...) {
        inner = "an exception of unknown type";
    }
    // Null for an exception that did not come from SQLite, which leaves the source and data lines
    // below without a value.
    const auto* sql = dynamic_cast<const SqlError*>(&e);
    Console::Log("Caught exception: " + meta::RuntimeFullName(typeid(e)));
    Console::Log("Message: " + std::string(e.what()));
    Console::Log("InnerException: " + inner);
    Console::Log(std::string("Source: ") + (sql ? "SQLite" : ""));
    Console::Log("Data: " + (sql ? "code=" + std::to_string(sql->Code()) : std::string()));
    Console::Log("StackTrace: ");
}

}  // namespace data

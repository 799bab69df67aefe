#pragma once
// The local SQLite database of the game (see IGameDB). Every operation takes the one access lock
// and runs on one connection, opened by the first operation and kept until Terminate or a failed
// operation: under the write-ahead log a connection that closes checkpoints the log (waiting for
// the disk) and one that opens reads the whole log back, so a connection per operation would cost
// a save milliseconds. Values always go in as bound parameters, and a table name is used only when
// it is a table of the file, quoted. Writes run through a runner that retries a failed statement
// up to three times (a busy file after its busy wait and a short back-off); the live file itself
// is never copied, deleted or replaced once the start-up is done.
//
// Durability: the local file runs in the write-ahead log with normal synchronisation. A commit
// returns once it is in the log, without waiting for the disk; a killed process loses no committed
// save, a power cut may lose the last ones but never damages the file. The shipped file opened in
// place by content tools keeps its rollback journal.
//
// Log lines go straight to the engine console and begin "GameDB".
#include <exception>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/db/IGameDB.h"
#include "data/db/SqlConnection.h"
#include "data/db/StateRawData.h"
#include "engine/App.h"
#include "engine/Console.h"

namespace data {

struct GameDbOptions {
    // Empty: the engine's folders. On Android the shipped file is first copied out of the engine's
    // streaming-assets folder.
    std::filesystem::path persistentDataPath;
    std::filesystem::path streamingAssetsPath;
    // Refresh the local file from the shipped one whatever their versions.
    bool forceReset = false;
    // Log every statement with its row count, and the rows an upload takes.
    bool debugQueries = false;
    // How long a statement waits for a file another connection holds.
    int busyTimeoutMs = 1000;
    // The maintenance operations and the in-place start-up change the shipped file: only content
    // tools may run them.
    bool editor = eng::App::IsEditor();
};

class GameDB final : public IGameDB {
public:
    explicit GameDB(GameDbOptions options = {});

    void Terminate() override;
    [[nodiscard]] bool InitDB() override;
    [[nodiscard]] bool InitLocalDB() override;
    [[nodiscard]] bool RegisterAndInitSharedState(const std::string& tableName) override;
    std::string LoadSyncInfo(const std::string& key) override;
    [[nodiscard]] bool SaveSyncInfo(const std::string& key, const std::string& value) override;
    [[nodiscard]] bool SetStateDataAsOutdated() override;
    [[nodiscard]] bool UpdateState(const std::string& stateId, const std::string& data) override;
    [[nodiscard]] bool UpdateRows(const RowWrites& rows) override;
    [[nodiscard]] bool SyncState(const std::string& stateId, const std::string& data) override;
    [[nodiscard]] bool SetStateAside(const std::string& stateId,
                                     const std::optional<std::string>& data,
                                     const std::string& reason) override;
    [[nodiscard]] bool SaveConfig(const std::string& configTable, const std::string& configId,
                                  const std::string& configData) override;
    [[nodiscard]] bool SaveSharedState(const std::string& shared, const std::string& sharedId,
                                       const std::string& sharedData) override;
    int SetSyncStatus(SyncStatus oldStatus, SyncStatus newStatus) override;
    int SetSyncStatus(const SyncUpdates& carried, SyncStatus oldStatus,
                      SyncStatus newStatus) override;
    SyncUpdates GetOutdatedData() override;
    int GetOutdatedData(std::map<std::string, std::string>& outdatedStates) override;
    std::vector<std::string> GetAllConfigTableNames() override;

    std::optional<std::string> LoadStateData(const std::string& stateName,
                                             StateRead* read) override;
    std::vector<TableRow> LoadConfigRows(const std::string& table) override;
    std::vector<TableRow> LoadSharedStateRows(const std::string& table) override;
    std::optional<SyncStatus> LoadSharedStateSync(const std::string& shared,
                                                  const std::string& sharedId) override;
    [[nodiscard]] bool WriteSharedState(const std::string& table, const std::string& id,
                                        const std::string& json, SyncStatus status) override;
    [[nodiscard]] bool DeleteSharedStateRow(const std::string& table,
                                            const std::string& id) override;
    [[nodiscard]] bool ClearSharedStateTable(const std::string& table) override;

    // The content version of a database file; 0 when it cannot be read.
    int CheckDBVersion(const std::filesystem::path& path);
    // Exact and case-sensitive.
    bool TableExists(const std::string& tableName);
    // Tables whose name ends exactly in `postfix` (and is longer), in the file's order.
    std::vector<std::string> GetAllTableNamesWithPostfix(std::string_view postfix);
    std::vector<std::string> GetAllStateTableNames() {
        return GetAllTableNamesWithPostfix("_state");
    }

    // Maintenance of the shipped file by content tools (GameDbOptions::editor); elsewhere a call
    // is a programming error and fails its assertion.
    void IncrementLocalDBVersion();
    std::vector<StateRawData> LoadStateRawData();
    [[nodiscard]] bool SaveStateRawData(const std::string& stateTable,
                                        const StateRawData& stateRawData);
    [[nodiscard]] bool DeleteConfig(const std::string& configTable, const std::string& configId);
    [[nodiscard]] bool DeleteAllConfigs(const std::string& configTable);
    [[nodiscard]] bool DeleteStateRawData(const std::string& stateTable,
                                          const std::string& stateId);
    [[nodiscard]] bool DeleteAllStateRawDatas(const std::string& stateTable);
    // Six plain lines about a failure: its type, message, inner failure (of a nested exception),
    // source and data (the library and result code of an SQLite failure) and stack, which C++
    // exceptions do not carry.
    static void PrintException(const std::exception& e);

    const std::filesystem::path& DbFolder() const { return dbFolder; }
    const std::filesystem::path& DbPath() const { return dbPath; }
    const std::filesystem::path& DbStreamingAsset() const { return dbStreamingAsset; }
    const std::string& ConnectionString() const { return _connectionString; }
    const std::vector<std::string>& StateTables() const { return _listStateTables; }
    // The last failure logged ("GameDB.<operation> - <why>"); empty before any.
    const std::string& LastFailure() const { return lastFailure_; }

private:
    // One operation: lock, connect (when not connected), work. A failure is logged with the
    // operation's name as an entry of `failureKind` and closes the connection; false then.
    template <class Work>
    bool Frame(std::string_view operation, Work&& work,
               eng::LogKind failureKind = eng::LogKind::Exception);
    // A write of the player's data that failed marks the run as failed (eng::App::Fail).
    bool PlayerSave(bool written);
    void ConnectDB();
    void DisconnectDB();
    SqlConnection& Connection() { return *_dbcon; }
    // Runs one statement that yields no rows, in up to three attempts; the rows it changed. Throws
    // the last failure once the attempts are spent.
    int ExecuteQueryWithLockCheck(std::string_view query, SqlValues values = {});
    // The update, and when it changed no row, the insert; the rows the last one changed.
    int UpdateElseInsert(std::string_view update, SqlValues updateValues, std::string_view insert,
                         SqlValues insertValues);
    // Inside a frame: whether `table` is a table of the file ending in `postfix`.
    bool IsTable(const std::string& table, std::string_view postfix = {});
    void RequireTable(const std::string& table);
    // A table the upload collects from: found at start-up or registered by a model.
    bool IsSharedStateTable(const std::string& table) const;
    void RequireSharedStateTable(const std::string& table) const;
    // The (id, data) rows of a table; after a failure, the rows read so far or none.
    std::vector<TableRow> LoadTableRows(std::string_view operation, const std::string& table,
                                        bool keepPartial);
    bool WriteState(const std::string& stateId, const std::string& data, SyncStatus status,
                    bool addMissing);
    // Inside a frame: the Outdated state rows into `states`, marked InProgress; the rows marked.
    int TakeOutdatedStates(std::map<std::string, std::string>& states);
    void TableCopyFlow(const std::filesystem::path& source, const std::filesystem::path& target);
    void SetupDbConnectionAndStatus();
    [[noreturn]] void DownloadDefaultDB();

    GameDbOptions options_;
    std::string _connectionString;
    std::optional<SqlConnection> _dbcon;
    std::recursive_mutex _dbAccessLock;
    std::vector<std::string> _listStateTables;
    std::filesystem::path dbFolder;
    std::filesystem::path dbPath;
    std::filesystem::path dbStreamingAsset;
    bool _debugQueries = false;
    // The player's file runs in the write-ahead log; the shipped file in place does not.
    bool writeAheadLog_ = false;
    // Inside a transaction a failed statement is not retried: its reconnect would lose the
    // transaction; the whole transaction is tried again instead.
    bool inTransaction_ = false;
    std::string lastFailure_;
};

}  // namespace data

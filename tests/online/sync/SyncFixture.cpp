/*
 * Puts the synchronisation service on a copied game database, a UTC clock and signals whose
 * listeners write into the fixture's members, and reads the outcome back with plain SQL.
 * Everything is wired in the constructor, before a test calls Connect, which writes the settings,
 * initialises the service and starts the connection. Query opens the database file on its own, so
 * the status readers built on it see what was really written and not what the service holds in
 * memory. The destructor resets the static settings that would otherwise reach the next test.
 */
#include "online/sync/SyncFixture.h"

#include <sqlite3.h>

#include <stdexcept>

#include "engine/App.h"
#include "kernel/tasks/RoutineFactory.h"

namespace onlinetest {

SyncFixture::SyncFixture() {
    const auto shipped = eng::App::StreamingAssetsPath() / "DB" / "game.db";
    std::filesystem::create_directories(shipped.parent_path());
    // Without an overwrite option copy_file throws if the target exists, so each test needs a
    // streaming assets folder that has no database yet.
    std::filesystem::copy_file(
        std::filesystem::path(GLIMMER_CONTENT_DIR) / "StreamingAssets" / "DB" / "game.db", shipped);
    db = std::make_unique<data::GameDB>(data::GameDbOptions{});
    // GoogleTest's ASSERT macros cannot be used in a constructor, so a failed start is reported by
    // throwing.
    if (!db->InitDB()) throw std::runtime_error("InitDB failed");
    (void)db->RegisterAndInitSharedState("event_state");
    online::ServerTime::SetFixedZone(std::chrono::minutes{0});
    clock->Init();
    // The service gets a plain pointer while the fixture owns the database. `db` is declared
    // before `sync` and so is destroyed after it; keep that order.
    sync.gameDB = db.get();
    sync.serverTime = clock;
    sync.syncConfigsSignal = std::make_shared<data::SyncConfigsSignal>();
    sync.syncStatesSignal = std::make_shared<data::SyncStatesSignal>();
    sync.syncSharedStateSignal = std::make_shared<data::SyncSharedStateSignal>();
    sync.modelSyncStartSignal = std::make_shared<online::ModelSyncStartSignal>();
    sync.modelSyncCompletedSignal = std::make_shared<online::ModelSyncCompletedSignal>();
    sync.connectionDisconnectedSignal = std::make_shared<online::ConnectionDisconnectedSignal>();
    // Each signal adds one list of names, so tests can check how many signals came as well as what
    // they named.
    sync.syncConfigsSignal->AddListener([this](data::SyncNames n) { configs.push_back(n); });
    sync.syncStatesSignal->AddListener([this](data::SyncNames n) { states.push_back(n); });
    sync.syncSharedStateSignal->AddListener([this](data::SyncNames n) { shared.push_back(n); });
    sync.modelSyncStartSignal->AddListener([this] { ++starts; });
    sync.modelSyncCompletedSignal->AddListener([this] { ++completions; });
    sync.connectionDisconnectedSignal->AddListener(
        [this](online::FlowDisconnectReason r) { disconnects.push_back(r); });
}

SyncFixture::~SyncFixture() {
    online::ServerTime::SetFixedZone(std::nullopt);
    online::ModelSyncService::SetUploadMode(false);
}

void SyncFixture::Connect(const std::string& keys, float requestTimeout) {
    WriteConnection(server.BaseUrl(), keys);
    sync.Init(kernel::RoutineFactory::Instance());
    // Set after Init and before the connection attempt, so the first request already uses the
    // short waits.
    sync.Handler().RequestTimeout = requestTimeout;
    sync.Handler().RequestFailWaitTime = 0.2f;
    connected = sync.TryConnectToServer();
    connected.Then([this] { resolved = true; });
}

std::string SyncFixture::Query(const std::string& sql) const {
    sqlite3* handle = nullptr;
    const auto file = eng::App::PersistentDataPath() / "DB" / "game.db";
    if (sqlite3_open_v2(file.c_str(), &handle, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        // SQLite can hand out a handle even if opening fails, and it has to be closed in that case
        // too.
        sqlite3_close(handle);
        throw std::runtime_error("cannot open " + file.string());
    }
    std::string text;
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(handle, sql.c_str(), -1, &statement, nullptr);
    // Reads the first column only, one line per row, with NULL as an empty line. SQL that does not
    // prepare leaves the statement null and gives the same empty text as a query without rows.
    while (statement && sqlite3_step(statement) == SQLITE_ROW) {
        const auto* value = sqlite3_column_text(statement, 0);
        text += std::string(value ? reinterpret_cast<const char*>(value) : "") + "\n";
    }
    sqlite3_finalize(statement);
    sqlite3_close(handle);
    return text;
}

int SyncFixture::StateSync(const std::string& stateId) const {
    // stoi stops at the newline that Query adds. A missing row gives an empty text, for which stoi
    // throws, so the test fails instead of seeing a status.
    return std::stoi(Query("SELECT state_sync FROM state WHERE state_id='" + stateId + "'"));
}

int SyncFixture::SharedSync(const std::string& table, const std::string& id) const {
    // Relies on the column naming of shared tables: event_state has event_state_sync and
    // event_state_id.
    return std::stoi(
        Query("SELECT " + table + "_sync FROM " + table + " WHERE " + table + "_id='" + id + "'"));
}

int SyncFixture::Count(const std::string& method, const std::string& path) const {
    return Count(method, path, server.Requests());
}

int SyncFixture::Count(const std::string& method, const std::string& path,
                       const std::vector<testsupport::LoggedRequest>& log) const {
    int n = 0;
    for (const auto& request : log) n += request.method == method && request.path == path;
    return n;
}

}  // namespace onlinetest

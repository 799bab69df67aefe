#pragma once
// An engine over a content folder whose "connection" settings point at a stand-in game server on
// loopback, a routine host, a database that only answers the sync information, and the console
// captured with every kind kept.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "data/db/IGameDB.h"
#include "engine/test/ConsoleCapture.h"
#include "engine/test/TempFolder.h"
#include "engine/test/TestEngine.h"
#include "kernel/tasks/IRoutineRunner.h"
#include "support/StandInGameServer.h"

namespace onlinetest {

// The sync information of a player's database; every other operation fails.
class SyncInfoDB : public data::IGameDB {
public:
    std::map<std::string, std::string> info;

    std::string LoadSyncInfo(const std::string& key) override {
        const auto it = info.find(key);
        return it == info.end() ? std::string() : it->second;
    }
    bool SaveSyncInfo(const std::string& key, const std::string& value) override {
        const auto it = info.find(key);
        if (it == info.end()) return false;
        it->second = value;
        return true;
    }
    void Terminate() override {}
    bool InitDB() override { return false; }
    bool InitLocalDB() override { return false; }
    bool RegisterAndInitSharedState(const std::string&) override { return false; }
    bool SetStateDataAsOutdated() override { return false; }
    bool UpdateState(const std::string&, const std::string&) override { return false; }
    bool UpdateRows(const data::RowWrites&) override { return false; }
    bool SyncState(const std::string&, const std::string&) override { return false; }
    bool SetStateAside(const std::string&, const std::optional<std::string>&,
                       const std::string&) override {
        return false;
    }
    bool SaveConfig(const std::string&, const std::string&, const std::string&) override {
        return false;
    }
    bool SaveSharedState(const std::string&, const std::string&, const std::string&) override {
        return false;
    }
    std::optional<data::SyncStatus> LoadSharedStateSync(const std::string&,
                                                        const std::string&) override {
        return std::nullopt;
    }
    int SetSyncStatus(data::SyncStatus, data::SyncStatus) override { return 0; }
    int SetSyncStatus(const data::SyncUpdates&, data::SyncStatus, data::SyncStatus) override {
        return 0;
    }
    data::SyncUpdates GetOutdatedData() override { return {}; }
    int GetOutdatedData(std::map<std::string, std::string>&) override { return 0; }
    std::vector<std::string> GetAllConfigTableNames() override { return {}; }
    std::optional<std::string> LoadStateData(const std::string&, data::StateRead*) override {
        return std::nullopt;
    }
    std::vector<data::TableRow> LoadConfigRows(const std::string&) override { return {}; }
    std::vector<data::TableRow> LoadSharedStateRows(const std::string&) override { return {}; }
    bool WriteSharedState(const std::string&, const std::string&, const std::string&,
                          data::SyncStatus) override {
        return false;
    }
    bool DeleteSharedStateRow(const std::string&, const std::string&) override { return false; }
    bool ClearSharedStateTable(const std::string&) override { return false; }
};

// Runs injected services' routines on the application's routine host.
class FactoryRunner : public kernel::IRoutineRunner {
public:
    eng::RoutineHandle StartRoutine(eng::Routine routine) override;
    void StopRoutine(const eng::RoutineHandle& handle) override;
};

class OnlineFixture : public ::testing::Test {
protected:
    OnlineFixture();
    ~OnlineFixture() override;

    // Rewrites the "connection" document; no "server" key when `serverUrl` is empty. Handlers
    // read it when they are initialised.
    // `extraKeys` are more members, written as JSON text ("\"syncType\": \"Off\"").
    void WriteConnection(const std::string& serverUrl, const std::string& extraKeys = "");

    // Steps frames until `done` holds, letting a little real time pass per frame so that loopback
    // exchanges finish (bounded).
    bool RunUntil(const std::function<bool()>& done, int maxFrames = 20000);
    // Frames with a little real time each, so that loopback exchanges go on.
    void Frames(int count) {
        RunUntil([] { return false; }, count);
    }

    // The ping address of the network check: a second stand-in's "/ping", or a refused port.
    void PingUp();
    void PingDown();

    testsupport::StandInGameServer server;
    testsupport::StandInGameServer pingServer;
    eng::test::TempFolder content;
    std::optional<eng::test::TestEngine> engine;
    eng::test::ConsoleCapture console;
};

}  // namespace onlinetest

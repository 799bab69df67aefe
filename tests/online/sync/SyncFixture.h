#pragma once
// The model synchronisation over a real local database (the shipped file copied in), a game
// clock, recorded signals and the stand-in game server. Short request waits keep runs quick.
#include <memory>
#include <string>
#include <vector>

#include "data/db/GameDB.h"
#include "online/OnlineFixture.h"
#include "online/sync/ModelSyncService.h"

namespace onlinetest {

class SyncFixture : public OnlineFixture {
protected:
    SyncFixture();
    ~SyncFixture() override;

    // Writes the "connection" settings (server plus `keys`), initialises and connects.
    void Connect(const std::string& keys, float requestTimeout = 0.5f);
    // The stored sync status of a state row, or of a shared row when `table` is given.
    int StateSync(const std::string& stateId) const;
    int SharedSync(const std::string& table, const std::string& id) const;
    std::string Query(const std::string& sql) const;
    // Requests to `path` with `method` so far.
    int Count(const std::string& method, const std::string& path) const;
    int Count(const std::string& method, const std::string& path,
              const std::vector<testsupport::LoggedRequest>& log) const;

    std::unique_ptr<data::GameDB> db;
    std::shared_ptr<online::ServerTime> clock = std::make_shared<online::ServerTime>();
    online::ModelSyncService sync;
    ioc::Promise<> connected;
    bool resolved = false;
    std::vector<std::vector<std::string>> configs, states, shared;
    std::vector<online::FlowDisconnectReason> disconnects;
    int starts = 0;
    int completions = 0;
};

}  // namespace onlinetest

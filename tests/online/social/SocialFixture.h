#pragma once
// The social sync over the model synchronisation's fixture (the shipped database, the stand-in
// game server), with the social models made by a container as the main context makes them and
// the social signals recorded.
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "online/social/SocialSync.h"
#include "online/sync/SyncFixture.h"
#include "platform/ioc/Context.h"

namespace onlinetest {

class SocialFixture : public SyncFixture {
protected:
    SocialFixture();
    ~SocialFixture() override;

    // Makes the social sync (after the "connection" settings are written).
    void MakeSocialSync();
    // Logs the model synchronisation in as player 1 and waits until it is connected.
    void ConnectAsPlayerOne();
    // Requests whose path ends in `suffix`.
    int Requests(const std::string& suffix) const;
    // Writes the social state row as the server would and reloads the model.
    void StoreSocialState(const std::string& json);

    std::optional<ioc::Context> context;
    std::shared_ptr<online::SocialStateModel> socialState;
    std::unique_ptr<online::SocialSync> social;
    int socialStarts = 0;
    int socialCompletions = 0;
    std::vector<online::SocialNetwork> verifications;
    std::vector<std::set<std::string>> scoreUpdates;
    std::vector<std::string> order;  // "table" and "scores" signals as they came
};

}  // namespace onlinetest

#pragma once
// The games-service ids of the game's leaderboards, per store: the first row in table order whose
// name matches and whose store is the running platform's or "all" wins.
#include <string>

#include "data/models/ConfigModel.h"
#include "online/gamesservice/LeaderboardConfigData.h"

namespace online {

class LeaderboardConfigModel : public data::ConfigModel<LeaderboardConfigData> {
public:
    LeaderboardConfigModel() : ConfigModel("LeaderboardConfigModel") {}

    // "google" on Android, "ios" everywhere else.
    [[nodiscard]] static std::string GetStoreType();
    // Empty, with a warning, when no row serves the running store.
    [[nodiscard]] std::string GetLeaderboardId(const std::string& leaderboardName) const;
};

}  // namespace online

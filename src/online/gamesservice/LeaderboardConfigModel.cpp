/*
 * Looks up a leaderboard's platform id by scanning the config rows for the running store.
 */
#include "online/gamesservice/LeaderboardConfigModel.h"

#include "engine/App.h"
#include "engine/Console.h"

namespace online {

std::string LeaderboardConfigModel::GetStoreType() {
    return eng::App::Platform() == "Android" ? "google" : "ios";
}

std::string LeaderboardConfigModel::GetLeaderboardId(const std::string& leaderboardName) const {
    const std::string store = GetStoreType();
    for (const LeaderboardConfigData& config : _configs) {
        // Rows for "all" have no lower rank: if an "all" row precedes a "google" row of the same
        // name, Android gets the "all" id.
        if (config.name == leaderboardName && (config.store == store || config.store == "all")) {
            return config.leaderboardId;
        }
    }
    eng::Console::LogWarning(_class + ".GetLeaderboardId - no leaderboard '" + leaderboardName +
                             "' for store " + store);
    return {};
}

}  // namespace online

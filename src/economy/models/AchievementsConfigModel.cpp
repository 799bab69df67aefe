/*
 * Picks the platform's store and looks an achievement name up in the loaded rows for it, while
 * RowProblem keeps out rows the lookup could not use.
 */
#include "economy/models/AchievementsConfigModel.h"

#include "engine/App.h"

namespace economy {

namespace {
constexpr const char* kAllStores = "all";
}  // namespace

std::string AchievementsConfigModel::GetStoreType() {
    return eng::App::Platform() == "Android" ? "google" : "ios";
}

std::string AchievementsConfigModel::GetAchievementId(const std::string& achievementName) const {
    const std::string store = GetStoreType();
    for (const AchievementsConfigData& config : _configs) {
        // The first match ends the search: with an "all" row above a "google" row of the same
        // name, Android gets the "all" id, so a store's own row has to stand first.
        if (config.name == achievementName &&
            (config.store == store || config.store == kAllStores)) {
            return config.achievementId;
        }
    }
    eng::Console::LogWarning(_class + ".GetAchievementId - no achievement '" + achievementName +
                             "' for store " + store);
    return {};
}

std::string AchievementsConfigModel::RowProblem(const AchievementsConfigData& config) const {
    if (config.name.empty()) return "no achievement name";
    // A kept row without an id would match and answer empty with no warning, hiding later rows.
    if (config.achievementId.empty()) return "no achievement id";
    if (config.store != "google" && config.store != "ios" && config.store != kAllStores) {
        return "unknown store '" + config.store + "'";
    }
    return {};
}

}  // namespace economy

#pragma once
// The games-service ids of the game's achievements ("achievement_config"), per store: a row serves
// the running platform's store or, with store "all", every store; the first matching row in table
// order wins.
#include <string>

#include "data/models/ConfigModel.h"
#include "economy/models/AchievementsConfigData.h"

namespace economy {

class AchievementsConfigModel : public data::ConfigModel<AchievementsConfigData> {
public:
    AchievementsConfigModel() : ConfigModel("AchievementsConfigModel") {}

    // "google" on Android, "ios" everywhere else.
    [[nodiscard]] static std::string GetStoreType();
    // The store's id of the named achievement; empty (with a warning) when no row serves the
    // running store.
    [[nodiscard]] std::string GetAchievementId(const std::string& achievementName) const;

protected:
    std::string RowProblem(const AchievementsConfigData& config) const override;
};

}  // namespace economy

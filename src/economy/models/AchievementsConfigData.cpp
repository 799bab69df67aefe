/*
 * Builds the one-line log text of an achievement row, with progress turned into decimal digits.
 */
#include "economy/models/AchievementsConfigData.h"

namespace economy {

std::string AchievementsConfigData::ToLogString() const {
    return "{ Achievement: id:" + id + " name:" + name + " achievementId:" + achievementId +
           "progress:" + std::to_string(progress) + " store:" + store + "}";
}

}  // namespace economy

/*
 * Writes the claims into one log line as schedule/prize@date, separated by commas, in the order
 * they are stored.
 */
#include "economy/rewards/RewardStateData.h"

namespace economy {

std::string RewardStateData::ToLogString() const {
    std::string text = "[RewardStateData: rewards={";
    for (std::size_t i = 0; i < rewards.size(); ++i) {
        text += (i > 0 ? ", " : "") + rewards[i].rewardConfigId + "/" +
                rewards[i].rewardItemConfigId + "@" + rewards[i].rewardDate;
    }
    return text + "}]";
}

}  // namespace economy

#pragma once
// The fixed field of a season: the names of the sixteen ladder contestants (index 4 is the
// player, whose name is never shown) and the full ladder a season starts from.
#include <array>
#include <string_view>
#include <vector>

#include "game/core/RankData.h"

namespace game::rank {

class RankConfigData {
public:
    // Position index - 1 names ladder index `index`.
    static constexpr std::array<std::string_view, RankData::kContestantCount> PlayersName{
        "Laura",    "Amanda", "Tina",    "Player",   "Mindy", "Matthew", "Rachel", "Sharon",
        "Jennifer", "Daniel", "William", "Scarlett", "Cindy", "Grace",   "Hannah", "Andrew"};

    // The name of a ladder index; empty outside 1..16.
    static std::string_view NameOf(int32_t index);
    // Sixteen entries, indexes 1..16, none eliminated.
    static std::vector<RankItemData> GetDefaultRankData();
};

}  // namespace game::rank

/*
 * Builds a season's starting ladder and maps its indexes, which count from 1, to positions in the
 * name table.
 */
#include "game/core/RankConfigData.h"

namespace game::rank {

std::string_view RankConfigData::NameOf(int32_t index) {
    if (index < 1 || index > RankData::kContestantCount) return {};
    return PlayersName[static_cast<std::size_t>(index - 1)];
}

std::vector<RankItemData> RankConfigData::GetDefaultRankData() {
    std::vector<RankItemData> list;
    // Only the index is given; both elimination flags keep their false defaults.
    for (int32_t index = 1; index <= RankData::kContestantCount; ++index) list.push_back({index});
    return list;
}

}  // namespace game::rank

/*
 * Looks up ranks by id, by xp or in index order, and returns copies of the rows.
 */
#include "economy/models/RankConfigModel.h"

#include "economy/models/ItemConfigModel.h"

namespace economy {

std::optional<RankConfigData> RankConfigModel::GetRank(const std::string& id) const {
    if (const RankConfigData* rank = FindById(_configs, id)) return *rank;
    return std::nullopt;
}

std::optional<RankConfigData> RankConfigModel::GetRankForXp(int32_t xp) const {
    const RankConfigData* best = nullptr;
    for (const RankConfigData& rank : _configs) {
        // With thresholds 0, 100 and 100, xp 100 gives the first row and xp 101 the third, as >=
        // lets later equals win.
        if (rank.xp < xp && (!best || rank.xp >= best->xp)) best = &rank;
    }
    if (!best) return std::nullopt;
    return *best;
}

std::vector<RankConfigData> RankConfigModel::GetRanks() const { return ByIndex(_configs); }

}  // namespace economy

/*
 * Tracks who is still in the season and draws the next show's rivals from them. A draw reads the
 * failed flags as they stand, so a rival eliminated later stays in competitorList until
 * UpdateCompetitorList runs again. Each draw also rebuilds the seat orders.
 */
#include "game/core/RankData.h"

#include <algorithm>
#include <utility>

#include "engine/Random.h"
#include "game/core/RankConfigData.h"
#include "kit/base/QuibRandomIdGenerator.h"

namespace game {

void RankData::Init() {
    // The ladder must be filled before the draw, which picks from its entries.
    m_ListData = rank::RankConfigData::GetDefaultRankData();
    UpdateCompetitorList();
}

void RankData::UpdateCompetitorList() {
    competitorList = GetEnableList();
    UpdateCompetitorIndex();
}

RankItemData* RankData::GetItemData(int32_t index) {
    const auto found = std::ranges::find(m_ListData, index, &RankItemData::index);
    return found == m_ListData.end() ? nullptr : &*found;
}

const RankItemData* RankData::GetItemData(int32_t index) const {
    return const_cast<RankData*>(this)->GetItemData(index);
}

bool RankData::IsFailed(int32_t index) const {
    const RankItemData* item = GetItemData(index);
    return item && item->failed;
}

bool RankData::GetFailedShowEnbale(int32_t index) const {
    const RankItemData* item = GetItemData(index);
    return item && item->failed && !item->failedShow;
}

void RankData::SetFailed(int32_t index) {
    if (RankItemData* item = GetItemData(index)) item->failed = true;
}

void RankData::SetFailedShow(int32_t index) {
    if (RankItemData* item = GetItemData(index)) item->failedShow = true;
}

int RankData::GetTopCount() const {
    return static_cast<int>(std::ranges::count(m_ListData, true, &RankItemData::failed));
}

std::vector<int32_t> RankData::GetEnableList() const {
    std::vector<int32_t> enabled;
    for (const RankItemData& item : m_ListData)
        if (item.index != kPlayerIndex && !item.failed) enabled.push_back(item.index);
    const int count = static_cast<int>(enabled.size());
    // Late in a season fewer may remain: with 13 of the 15 rivals out, two are drawn.
    const int take = count > kRivalsPerShow ? kRivalsPerShow : count;
    // Built with the size of `enabled`, because its ids serve directly as positions in that list.
    kit::QuibRandomIdGenerator generator(count);
    std::vector<int32_t> picked;
    for (int i = 0; i < take; ++i)
        picked.push_back(enabled[static_cast<std::size_t>(generator.RandomId())]);
    return picked;
}

void RankData::UpdateCompetitorIndex() {
    // All three orders are assigned afresh, so an earlier swap does not carry over.
    role02 = {1, 2};
    role03 = {0, 1, 2};
    role04 = {0, 1, 2, 3};
    const auto seat = static_cast<std::size_t>(eng::Random::Range(2, 4));
    // Seat 2 swaps the entry with itself and leaves 0, 1, 2, 3; seat 3 gives 0, 1, 3, 2.
    std::swap(role04[2], role04[seat]);
}

}  // namespace game

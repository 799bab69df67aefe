#include "game/core/RankData.h"

#include <utility>

#include "engine/Random.h"
#include "kit/base/QuibRandomIdGenerator.h"

namespace game {

void RankData::Init() {
    m_ListData.clear();
    for (int32_t index = 1; index <= kContestantCount; ++index) m_ListData.push_back({index});
    competitorList = GetEnableList();
    UpdateCompetitorIndex();
}

std::vector<int32_t> RankData::GetEnableList() const {
    std::vector<int32_t> enabled;
    for (const RankItemData& item : m_ListData)
        if (item.index != kPlayerIndex && !item.failed) enabled.push_back(item.index);
    const int count = static_cast<int>(enabled.size());
    const int take = count > kRivalsPerShow ? kRivalsPerShow : count;
    kit::QuibRandomIdGenerator generator(count);
    std::vector<int32_t> picked;
    for (int i = 0; i < take; ++i)
        picked.push_back(enabled[static_cast<std::size_t>(generator.RandomId())]);
    return picked;
}

void RankData::UpdateCompetitorIndex() {
    role02 = {1, 2};
    role03 = {0, 1, 2};
    role04 = {0, 1, 2, 3};
    const auto seat = static_cast<std::size_t>(eng::Random::Range(2, 4));
    std::swap(role04[2], role04[seat]);
}

}  // namespace game

/*
 * Looks a performance up in range lists to get a judgement or a star group, and a shape id up by
 * position to get its bonus. A range reaches up to the next entry's RangeMin, and the last is open
 * upwards.
 */
#include "game/core/rules/GLDContestGestureConfigData.h"

#include <algorithm>

#include "game/core/rules/GLDLevelEntry.h"

namespace game {

namespace {
// The last entry whose RangeMin is at or below the performance.
template <class T>
std::optional<std::size_t> FindRange(const std::vector<T>& ranges, int32_t performance) {
    // Testing before the decrement keeps the unsigned index from wrapping and lets an empty list
    // fall through. With 0, 40, 70 a performance of 55 returns index 1.
    for (std::size_t i = ranges.size(); i-- > 0;) {
        if (ranges[i].RangeMin <= performance) return i;
    }
    return std::nullopt;
}
}  // namespace

GLDGestureJudgeType GLDContestGestureConfigData::JudgeType(int32_t performance) const {
    const std::optional<std::size_t> range = FindRange(PerformanceJudgeConfigDatas, performance);
    return range ? PerformanceJudgeConfigDatas[*range].JudgeType : GLDGestureJudgeType::Wrong;
}

std::optional<std::size_t> GLDContestGestureConfigData::GroupIndex(int32_t performance) const {
    return FindRange(PerformanceGroupConfigDatas, performance);
}

int32_t GLDContestGestureConfigData::Stars(int32_t level, int32_t performance) const {
    const std::optional<std::size_t> group = GroupIndex(performance);
    const GLDGestureLevelConfigData* entry = GLDLevelEntry(LevelConfigDatas, level);
    if (!group || !entry || entry->PerformanceStars.empty()) return 0;
    // Groups beyond the level's list take its last count: group 3 with stars 0, 2 gives 2.
    return entry->PerformanceStars[std::min(*group, entry->PerformanceStars.size() - 1)];
}

int32_t GLDContestGestureConfigData::BonusFactor(int32_t shapeId) const {
    if (shapeId < 1 || static_cast<std::size_t>(shapeId) > ShapeConfigDatas.size()) return 0;
    return ShapeConfigDatas[static_cast<std::size_t>(shapeId - 1)].BonusFactor;
}

}  // namespace game

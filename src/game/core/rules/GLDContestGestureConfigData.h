#pragma once
// The gesture judging configuration, document "gld/contest_gesture_config": performance ranges
// that give a judgement and ranges that group performances for stars, per level the shapes a
// prompt may ask for and the stars of each group, and per shape a bonus added to its score.
// Range lists run in ascending RangeMin, the first at 0, the lowest score there is.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "game/core/rules/GLDTypes.h"

namespace game {

struct GLDGesturePerformanceRangeConfigData {
    int32_t RangeMin = 0;

    template <class V>
    void Fields(V& v) {
        v("RangeMin", RangeMin);
    }
};

struct GLDGesturePerformanceJudgeConfigData : GLDGesturePerformanceRangeConfigData {
    GLDGestureJudgeType JudgeType = GLDGestureJudgeType::Wrong;

    template <class V>
    void Fields(V& v) {
        GLDGesturePerformanceRangeConfigData::Fields(v);
        v("JudgeType", JudgeType);
    }
};

struct GLDGestureLevelConfigData {
    int32_t Level = 1;
    std::vector<int32_t> PossibleGestures;  // prompt ids
    std::vector<int32_t> PerformanceStars;  // one star count per performance group

    template <class V>
    void Fields(V& v) {
        v("Level", Level);
        v("PossibleGestures", PossibleGestures);
        v("PerformanceStars", PerformanceStars);
    }
};

struct GLDGestureShapeConfigData {
    int32_t ShapeId = 0;
    int32_t BonusFactor = 0;

    template <class V>
    void Fields(V& v) {
        v("ShapeId", ShapeId);
        v("BonusFactor", BonusFactor);
    }
};

struct GLDContestGestureConfigData {
    std::vector<GLDGesturePerformanceJudgeConfigData> PerformanceJudgeConfigDatas;
    std::vector<GLDGesturePerformanceRangeConfigData> PerformanceGroupConfigDatas;
    std::vector<GLDGestureLevelConfigData> LevelConfigDatas;
    std::vector<GLDGestureShapeConfigData> ShapeConfigDatas;  // shape id 1 first

    template <class V>
    void Fields(V& v) {
        v("PerformanceJudgeConfigDatas", PerformanceJudgeConfigDatas);
        v("PerformanceGroupConfigDatas", PerformanceGroupConfigDatas);
        v("LevelConfigDatas", LevelConfigDatas);
        v("ShapeConfigDatas", ShapeConfigDatas);
    }

    // Wrong when no range holds the performance.
    GLDGestureJudgeType JudgeType(int32_t performance) const;
    // The index of the performance's group; nothing when no range holds it.
    std::optional<std::size_t> GroupIndex(int32_t performance) const;
    // The stars of the performance at the level; 0 without a group, a level entry or stars.
    int32_t Stars(int32_t level, int32_t performance) const;
    // The shape's score bonus; 0 for an id outside the list.
    int32_t BonusFactor(int32_t shapeId) const;
};

}  // namespace game

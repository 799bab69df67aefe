#pragma once
// The rivals' stars per level, document "gld/contest_competitor_config": level 1 first, one star
// count per rival in board order.
#include <cstdint>
#include <vector>

namespace game {

struct GLDCompetitorLevelConfigData {
    int32_t Level = 0;
    std::vector<int32_t> JudgeStars;

    template <class V>
    void Fields(V& v) {
        v("Level", Level);
        v("JudgeStars", JudgeStars);
    }
};

struct GLDContestCompetitorConfigData {
    std::vector<GLDCompetitorLevelConfigData> LevelConfigDatas;

    template <class V>
    void Fields(V& v) {
        v("LevelConfigDatas", LevelConfigDatas);
    }
};

}  // namespace game

#pragma once
// The styling configuration, document "gld/styling_config": each activity's progress bar and the
// stars it gives, with first-time variants, and the contest-entry stars needed.
#include <cstdint>
#include <vector>

#include "game/core/GameTypes.h"

namespace game {

struct GLDStylingStepStarConfigData {
    int32_t StarCount = 4;
    int32_t TotalProgress = 25;

    template <class V>
    void Fields(V& v) {
        v("StarCount", StarCount);
        v("TotalProgress", TotalProgress);
    }
};

struct GLDStylingStepConfigData {
    GLDStylingType StylingType = GLDStylingType::None;
    int32_t FullProgress = 100;
    GLDStylingStepStarConfigData StarConfigData;
    GLDStylingStepStarConfigData RVStarConfigData;  // items unlocked by a rewarded video

    template <class V>
    void Fields(V& v) {
        v("StylingType", StylingType);
        v("FullProgress", FullProgress);
        v("StarConfigData", StarConfigData);
        v("RVStarConfigData", RVStarConfigData);
    }
};

struct GLDStylingConfigData {
    int32_t FinalStarMaxCount = 3;
    std::vector<GLDStylingStepConfigData> StepConfigDatas;
    std::vector<GLDStylingStepConfigData> FTUEStepConfigDatas;

    template <class V>
    void Fields(V& v) {
        v("FinalStarMaxCount", FinalStarMaxCount);
        v("StepConfigDatas", StepConfigDatas);
        v("FTUEStepConfigDatas", FTUEStepConfigDatas);
    }

    // The first entry of the activity; null without one.
    // Both are owned by this configuration; valid until it is loaded again.
    const GLDStylingStepConfigData* GetStepConfigData(GLDStylingType type) const;
    const GLDStylingStepConfigData* GetFTUEStepConfigData(GLDStylingType type) const;
};

}  // namespace game

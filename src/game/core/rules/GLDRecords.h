#pragma once
// The small records inside the saved rules record: the place in the career, the play count and
// times, and the styling stars.
#include <cstdint>
#include <string>

namespace game {

// A place in the career: a level from 1 to 15 within a season numbered from 1.
struct GLDLevelData {
    int32_t Level = 0;
    int32_t Season = 0;

    template <class V>
    void Fields(V& v) {
        v("Level", Level);
        v("Season", Season);
    }
    friend bool operator==(const GLDLevelData&, const GLDLevelData&) = default;
    // "Level: 3, Season: 1"
    std::string ToString() const;
};

struct GLDLevelRecordData {
    GLDLevelData CurrLevel;
    GLDLevelData LastLevel;
    int32_t MaxLevel = 1;
    int32_t PendingEndShowFlowType = 0;  // GLDLevelEndShowFlowType bits

    template <class V>
    void Fields(V& v) {
        v("CurrLevel", CurrLevel);
        v("LastLevel", LastLevel);
        v("MaxLevel", MaxLevel);
        v("PendingEndShowFlowType", PendingEndShowFlowType);
    }
    // "CurrLevel: [...], LastLevel: [...], MaxLevel: 1"
    std::string ToString() const;
};

// Times are UTC texts ("2026-12-27T10:00:00Z"), empty until the unit first writes them.
struct GLDLifeCycleRecordData {
    int32_t PlayCount = 0;
    std::string FirstPlayTime;
    std::string LastActiveTime;

    template <class V>
    void Fields(V& v) {
        v("PlayCount", PlayCount);
        v("FirstPlayTime", FirstPlayTime);
        v("LastActiveTime", LastActiveTime);
    }
};

struct GLDStylingRecordData {
    int32_t ProgressFinalStarCount = 0;
    int32_t ProgressCompletedFlags = 0;  // bit (1 << styling type) per activity completed

    template <class V>
    void Fields(V& v) {
        v("ProgressFinalStarCount", ProgressFinalStarCount);
        v("ProgressCompletedFlags", ProgressCompletedFlags);
    }
};

}  // namespace game

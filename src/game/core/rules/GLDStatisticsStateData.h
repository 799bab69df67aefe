#pragma once
// The rules engine's store of small facts, saved inside the rules record: counters by type, a
// word of flag bits, values by type and sets of distinct ids by type. Each list holds at most one
// entry that counts per type: lookups take the first entry of the type, and new entries are
// appended. The operations do not save; those that may change nothing say whether they did.
#include <cstdint>
#include <string>
#include <vector>

#include "game/core/rules/GLDTypes.h"

namespace game {

template <class T>
struct GLDStatisticsBaseData {
    T ValueType{};
    int32_t Value = 0;

    template <class V>
    void Fields(V& v) {
        v("ValueType", ValueType);
        v("Value", Value);
    }
};
using GLDStatisticsCountData = GLDStatisticsBaseData<GLDStatisticsCountType>;
using GLDStatisticsValueData = GLDStatisticsBaseData<GLDStatisticsValueType>;

// The distinct ids seen, in first-seen order.
struct GLDStatisticsDifferenceCountData {
    GLDStatisticsDifferenceCountType CountType{};
    std::vector<std::string> DifferenceIds;

    template <class V>
    void Fields(V& v) {
        v("CountType", CountType);
        v("DifferenceIds", DifferenceIds);
    }
};

class GLDStatisticsStateData {
public:
    std::vector<GLDStatisticsCountData> CountDatas;
    int32_t FlagTypes = 0;  // GLDStatisticsFlagType bits
    std::vector<GLDStatisticsValueData> ValueDatas;
    std::vector<GLDStatisticsDifferenceCountData> DifferenceCountDatas;

    template <class V>
    void Fields(V& v) {
        v("CountDatas", CountDatas);
        v("FlagTypes", FlagTypes);
        v("ValueDatas", ValueDatas);
        v("DifferenceCountDatas", DifferenceCountDatas);
    }

    void IncreaseCount(GLDStatisticsCountType countType);
    int32_t GetCount(GLDStatisticsCountType countType) const;
    // The entry stays, at 0.
    void CleanCount(GLDStatisticsCountType countType);

    // Flag sets: true when a bit changed.
    bool CompleteFlag(GLDStatisticsFlagType flagType);
    bool CleanFlag(GLDStatisticsFlagType flagType);
    // Every bit of the set is on (the empty set is); at least one is on; the bits on among it.
    bool IsFlagCompleted(GLDStatisticsFlagType flagType) const;
    bool IsFlagTouched(GLDStatisticsFlagType flagType) const;
    int32_t GetFlagState(GLDStatisticsFlagType flagType) const;

    // True when the value changed (or the entry was added).
    bool SetValue(GLDStatisticsValueType valueType, int32_t value);
    int32_t GetValue(GLDStatisticsValueType valueType) const;

    // Adds the id unless it is there already.
    void IncreaseDifferenceCount(GLDStatisticsDifferenceCountType countType, const std::string& id);
    int32_t GetDifferenceCount(GLDStatisticsDifferenceCountType countType) const;
    // The entry stays, with no ids.
    void CleanDifferenceCount(GLDStatisticsDifferenceCountType countType);
};

}  // namespace game

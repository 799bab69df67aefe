/*
 * Implements the counters, flag word, values and distinct-id sets on plain vectors and one
 * integer. Reads and writes of the lists go through the same lookup, which gives null for a type
 * with no entry; reads turn that into 0, increments and SetValue append an entry, and the clean
 * operations leave the list alone. Flag operations work on whole sets of bits, so one call can
 * test or change several flags.
 */
#include "game/core/rules/GLDStatisticsStateData.h"

#include <algorithm>

namespace game {

namespace {

// The first entry of the type; the lists are short, so a scan is the lookup.
template <class List, class Key>
auto* Find(List& list, Key type) {
    const auto it = std::find_if(list.begin(), list.end(), [type](const auto& entry) {
        // Counter and value entries keep their key in ValueType, distinct-id entries in CountType;
        // choosing the member at compile time lets one template serve the three lists.
        if constexpr (requires { entry.CountType; }) {
            return entry.CountType == type;
        } else {
            return entry.ValueType == type;
        }
    });
    // Points into the vector itself, so callers can write through it, but an append to that list
    // may invalidate it.
    return it == list.end() ? nullptr : &*it;
}

}  // namespace

void GLDStatisticsStateData::IncreaseCount(GLDStatisticsCountType countType) {
    if (GLDStatisticsCountData* entry = Find(CountDatas, countType)) {
        entry->Value = GLDIncrement(entry->Value);
    } else {
        CountDatas.push_back({countType, 1});
    }
}

int32_t GLDStatisticsStateData::GetCount(GLDStatisticsCountType countType) const {
    const GLDStatisticsCountData* entry = Find(CountDatas, countType);
    return entry ? entry->Value : 0;
}

void GLDStatisticsStateData::CleanCount(GLDStatisticsCountType countType) {
    if (GLDStatisticsCountData* entry = Find(CountDatas, countType)) entry->Value = 0;
}

bool GLDStatisticsStateData::CompleteFlag(GLDStatisticsFlagType flagType) {
    const int32_t bits = Bits(flagType);
    // Only a set that is wholly on counts as no change: with the word at 1, completing 3 gives 3
    // and true, and a second call gives false.
    if ((FlagTypes & bits) == bits) return false;
    FlagTypes |= bits;
    return true;
}

bool GLDStatisticsStateData::CleanFlag(GLDStatisticsFlagType flagType) {
    const int32_t bits = Bits(flagType);
    // One bit on is enough for a change: cleaning 3 from a word of 5 leaves 4, and bits outside
    // the set are kept.
    if ((FlagTypes & bits) == 0) return false;
    FlagTypes &= ~bits;
    return true;
}

bool GLDStatisticsStateData::IsFlagCompleted(GLDStatisticsFlagType flagType) const {
    return (FlagTypes & Bits(flagType)) == Bits(flagType);
}

bool GLDStatisticsStateData::IsFlagTouched(GLDStatisticsFlagType flagType) const {
    return (FlagTypes & Bits(flagType)) != 0;
}

int32_t GLDStatisticsStateData::GetFlagState(GLDStatisticsFlagType flagType) const {
    return FlagTypes & Bits(flagType);
}

bool GLDStatisticsStateData::SetValue(GLDStatisticsValueType valueType, int32_t value) {
    if (GLDStatisticsValueData* entry = Find(ValueDatas, valueType)) {
        if (entry->Value == value) return false;
        entry->Value = value;
    } else {
        ValueDatas.push_back({valueType, value});
    }
    return true;
}

int32_t GLDStatisticsStateData::GetValue(GLDStatisticsValueType valueType) const {
    const GLDStatisticsValueData* entry = Find(ValueDatas, valueType);
    // A type never set and a type set to 0 read the same.
    return entry ? entry->Value : 0;
}

void GLDStatisticsStateData::IncreaseDifferenceCount(GLDStatisticsDifferenceCountType countType,
                                                     const std::string& id) {
    GLDStatisticsDifferenceCountData* entry = Find(DifferenceCountDatas, countType);
    if (!entry) {
        DifferenceCountDatas.push_back({countType, {}});
        // Taken after the append, since the lookup above gave null and there is no entry to point
        // to until now.
        entry = &DifferenceCountDatas.back();
    }
    std::vector<std::string>& ids = entry->DifferenceIds;
    if (std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
}

int32_t GLDStatisticsStateData::GetDifferenceCount(
    GLDStatisticsDifferenceCountType countType) const {
    const GLDStatisticsDifferenceCountData* entry = Find(DifferenceCountDatas, countType);
    return entry ? static_cast<int32_t>(entry->DifferenceIds.size()) : 0;
}

void GLDStatisticsStateData::CleanDifferenceCount(GLDStatisticsDifferenceCountType countType) {
    if (GLDStatisticsDifferenceCountData* entry = Find(DifferenceCountDatas, countType))
        entry->DifferenceIds.clear();
}

}  // namespace game

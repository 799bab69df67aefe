/*
 * Resets the contest progress and keeps the two lists of celebrated unlocks, one by key and one by
 * level, free of duplicates through a linear search before each append.
 */
#include "game/core/ContestSaveData.h"

#include <algorithm>

namespace game {

// Not the same as a default-constructed record, which has eliminationIndex 0 and IsHighDevice
// false.
void ContestSaveData::Init() {
    contestFiled_first = false;
    showRank = false;
    contestFiled = false;
    IsDeviceInit = false;
    IsHighDevice = true;
    eliminationIndex = -1;
    contestMode = ContestMode::Contest;
}

void ContestSaveData::InitStepList() {
    stepPlayedList.clear();
    stepIndexPlayedList.clear();
}

void ContestSaveData::AddPlayedStep(const std::string& key) {
    if (!IsStepPlayed(key)) stepPlayedList.push_back(key);
}

void ContestSaveData::AddPlayedStep(int32_t level) {
    if (!IsStepPlayed(level)) stepIndexPlayedList.push_back(level);
}

bool ContestSaveData::IsStepPlayed(const std::string& key) const {
    return std::ranges::find(stepPlayedList, key) != stepPlayedList.end();
}

bool ContestSaveData::IsStepPlayed(int32_t level) const {
    return std::ranges::find(stepIndexPlayedList, level) != stepIndexPlayedList.end();
}

}  // namespace game

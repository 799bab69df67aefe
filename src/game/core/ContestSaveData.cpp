#include "game/core/ContestSaveData.h"

namespace game {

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

}  // namespace game

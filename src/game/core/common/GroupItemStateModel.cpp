/*
 * Keeps the unlocked ids and the unlock-all count of each group in a map, with a cached pointer to
 * the current group's entry. Changes go through CurrentInfo, which makes a lacking entry; the
 * const query searches the map itself and creates nothing.
 */
#include "game/core/common/GroupItemStateModel.h"

namespace game {

GroupItemStateModel::TempUnlockInfo& GroupItemStateModel::CurrentInfo() {
    // Entries of a std::map stay in place when others are added, so the pointer holds until the
    // map is cleared.
    if (!_currGroupTempUnlockInfo) _currGroupTempUnlockInfo = &_groupTempUnlockInfos[_currGroupId];
    return *_currGroupTempUnlockInfo;
}

void GroupItemStateModel::SwitchGroup(const std::string& groupId, int32_t maxLockCount) {
    _currGroupId = groupId.empty() ? DEFAULT_GROUP_ID : groupId;
    // Must be dropped before CurrentInfo runs, or the count would go to the previous group.
    _currGroupTempUnlockInfo = nullptr;
    CurrentInfo()._maxLockCount = maxLockCount;
}

void GroupItemStateModel::ClearAllGroupTempUnlockInfos() {
    // The counts go too: the current group id stays, but its next entry starts at -1, without
    // unlock-all, until SwitchGroup sets a count.
    _groupTempUnlockInfos.clear();
    _currGroupTempUnlockInfo = nullptr;
}

void GroupItemStateModel::TempUnlockItem(const std::string& itemId) {
    TempUnlockInfo& info = CurrentInfo();
    if (!info._unlockedItemIds.insert(itemId).second) return;
    // Equality makes the signal go out at the unlock that completes the count: with 3, the third
    // new item dispatches and the fourth does not.
    if (info._maxLockCount > 0 &&
        info._unlockedItemIds.size() == static_cast<size_t>(info._maxLockCount) && refreshRvSignal)
        refreshRvSignal->Dispatch();
}

bool GroupItemStateModel::IsTempUnlocked(const std::string& itemId) const {
    const auto found = _groupTempUnlockInfos.find(_currGroupId);
    if (found == _groupTempUnlockInfos.end()) return false;
    const TempUnlockInfo& info = found->second;
    return info.AllUnlocked() || info._unlockedItemIds.contains(itemId);
}

void GroupItemStateModel::ClearTempUnlockFlags() { CurrentInfo()._unlockedItemIds.clear(); }

}  // namespace game

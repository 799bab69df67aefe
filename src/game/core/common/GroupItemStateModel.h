#pragma once
// The game's lock state for item buttons: rewarded-video unlocks, in memory only, kept per item
// group (the map entrance being visited, "map" back on the map, "default" before any switch).
// Owned here means unlocked in the current group, so a watched video frees the item, price
// included, until the map forgets the group's unlocks. A group can be given an unlock-all count:
// once that many of its items are unlocked, all of them are, and every button is told to look
// again. A singleton of the game context for the whole run; main thread only.
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "kit/core/KitSignals.h"
#include "kit/lockable/IQuibLockStateModel.h"

namespace game {

class GroupItemStateModel : public kit::IQuibLockStateModel {
public:
    static constexpr const char* DEFAULT_GROUP_ID = "default";

    struct TempUnlockInfo {
        std::set<std::string> _unlockedItemIds;
        int32_t _maxLockCount = -1;  // positive: that many unlocks unlock the whole group

        [[nodiscard]] bool AllUnlocked() const {
            return _maxLockCount > 0 &&
                   _unlockedItemIds.size() >= static_cast<size_t>(_maxLockCount);
        }
    };

    std::shared_ptr<kit::UpdateRvStatusSignal> refreshRvSignal;

    template <class I>
    void Inject(I& in) {
        in(refreshRvSignal);
    }

    // An empty id selects "default".
    void SwitchGroup(const std::string& groupId, int32_t maxLockCount);
    void ClearAllGroupTempUnlockInfos();
    [[nodiscard]] const std::string& CurrGroupId() const { return _currGroupId; }

    void TempUnlockItem(const std::string& itemId) override;
    [[nodiscard]] bool IsTempUnlocked(const std::string& itemId) const override;
    // Forgets the current group's unlocks only.
    void ClearTempUnlockFlags() override;
    void PurchaseItem(const std::string& itemId) override { TempUnlockItem(itemId); }
    [[nodiscard]] bool IsItemPurchased(const std::string& itemId) const override {
        return IsTempUnlocked(itemId);
    }

private:
    // The current group's info, made when the group has none yet.
    TempUnlockInfo& CurrentInfo();

    std::map<std::string, TempUnlockInfo> _groupTempUnlockInfos;
    TempUnlockInfo* _currGroupTempUnlockInfo = nullptr;  // into the map; reset when it is cleared
    std::string _currGroupId = DEFAULT_GROUP_ID;
};

}  // namespace game

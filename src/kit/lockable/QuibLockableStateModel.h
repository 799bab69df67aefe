#pragma once
// A lock-state model over a QuibLockableStateData record: owned items are saved, rewarded-video
// unlocks are held for this run only. The model keeps its own copy of the unlocks and hands it to
// every record it loads, so a video watched this run stays unlocked when a sync (or a save batch
// that was not written) reloads the record; a restart (a new model) or ClearTempUnlockFlags
// forgets them. A record loaded by any road has its owned set rebuilt before its first use.
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "data/models/StateModel.h"
#include "kit/lockable/IQuibLockStateModel.h"
#include "kit/lockable/QuibLockableStateData.h"

namespace kit {

template <class T>
class QuibLockableStateModel : public data::StateModel<T>, public IQuibLockStateModel {
public:
    using data::StateModel<T>::StateModel;

    void TempUnlockItem(const std::string& itemId) override {
        tempUnlocked_.insert(itemId);
        Held().m_TempUnlockedItemIdSet.insert(itemId);
    }
    bool IsTempUnlocked(const std::string& itemId) const override {
        return tempUnlocked_.contains(itemId);
    }
    void ClearTempUnlockFlags() override {
        tempUnlocked_.clear();
        Held().m_TempUnlockedItemIdSet.clear();
    }
    void RemoveTempUnlockedItem(const std::string& itemId) {
        tempUnlocked_.erase(itemId);
        Held().m_TempUnlockedItemIdSet.erase(itemId);
    }

    void PurchaseItem(const std::string& itemId) override { PurchaseItem(itemId, true); }
    // Saves only when asked and the item was added.
    void PurchaseItem(const std::string& itemId, bool save) {
        if (Add(itemId) && save) (void)this->Save();  // a refused save is logged by the base
    }
    // Saves once when asked, even when nothing was added.
    void PurchaseItems(const std::vector<std::string>& itemIds, bool save) {
        for (const std::string& id : itemIds) (void)Add(id);
        if (save) (void)this->Save();
    }
    bool IsItemPurchased(const std::string& itemId) const override {
        return Held().m_PurchasedItemIdSet.contains(itemId);
    }
    // Not saved; a later save writes it.
    void RemovePurchaseItem(const std::string& itemId) {
        if (Held().m_PurchasedItemIdSet.erase(itemId) == 0) return;
        auto& ids = this->_data.purchasedItemIds;
        if (auto it = std::find(ids.begin(), ids.end(), itemId); it != ids.end()) ids.erase(it);
    }

protected:
    bool ValidateInit() override {
        Adopt();
        return data::StateModel<T>::ValidateInit();
    }
    void PerformAfterSync() override { Adopt(); }
    // Every record the base comes to hold passes here.
    void RecordReplaced() override { adopted_ = false; }

private:
    // The held record, adopted first when it was loaded since its last use. Models are never
    // const objects, so a const lookup may adopt too.
    T& Held() const {
        auto& self = const_cast<QuibLockableStateModel&>(*this);
        if (!adopted_) self.Adopt();
        return self._data;
    }
    // A freshly loaded record: its owned set from its list, and this run's unlocks.
    void Adopt() {
        this->_data.Init();
        this->_data.m_TempUnlockedItemIdSet = tempUnlocked_;
        adopted_ = true;
    }
    bool Add(const std::string& itemId) {
        if (!Held().m_PurchasedItemIdSet.insert(itemId).second) return false;
        this->_data.purchasedItemIds.push_back(itemId);
        return true;
    }

    std::set<std::string> tempUnlocked_;
    mutable bool adopted_ = false;
};

}  // namespace kit

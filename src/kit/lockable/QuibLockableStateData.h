#pragma once
// Base of the lock-state records: the items the player owns (saved, in the order acquired) and,
// for this run only, the items unlocked by a rewarded video. The concrete record names its state.
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "data/db/IStateData.h"

namespace kit {

class QuibLockableStateData : public data::IStateData {
public:
    std::vector<std::string> purchasedItemIds;
    std::set<std::string> m_TempUnlockedItemIdSet;  // not saved
    std::set<std::string> m_PurchasedItemIdSet;     // not saved: mirrors purchasedItemIds

    template <class V>
    void Fields(V& v) {
        v("purchasedItemIds", purchasedItemIds);
    }

    std::unique_ptr<data::IStateData> Clone() const override;
    std::string ToLogString() const override;
    // Rebuilds the owned set from the saved list, dropping repeats from the list.
    virtual void Init();
    virtual std::unique_ptr<QuibLockableStateData> Create() const = 0;
    virtual void CloneContent(const QuibLockableStateData& source);
};

}  // namespace kit

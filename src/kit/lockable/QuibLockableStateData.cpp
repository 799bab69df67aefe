#include "kit/lockable/QuibLockableStateData.h"

namespace kit {

std::unique_ptr<data::IStateData> QuibLockableStateData::Clone() const {
    std::unique_ptr<QuibLockableStateData> copy = Create();
    copy->CloneContent(*this);
    return copy;
}

std::string QuibLockableStateData::ToLogString() const {
    return GetStateName() + ": m_TempUnlockedItemIdSet [" +
           std::to_string(m_TempUnlockedItemIdSet.size()) + "], purchasedItemIds [" +
           std::to_string(purchasedItemIds.size()) + "]";
}

void QuibLockableStateData::Init() {
    // A list that names an item twice (a merge by a sync, an edited row) keeps its first place
    // only, so removing the item cannot leave a copy that owns it again after a restart.
    m_PurchasedItemIdSet.clear();
    std::vector<std::string> once;
    once.reserve(purchasedItemIds.size());
    for (std::string& id : purchasedItemIds) {
        if (m_PurchasedItemIdSet.insert(id).second) once.push_back(std::move(id));
    }
    purchasedItemIds = std::move(once);
}

void QuibLockableStateData::CloneContent(const QuibLockableStateData& source) {
    purchasedItemIds = source.purchasedItemIds;
    m_TempUnlockedItemIdSet = source.m_TempUnlockedItemIdSet;
    m_PurchasedItemIdSet = source.m_PurchasedItemIdSet;
}

}  // namespace kit

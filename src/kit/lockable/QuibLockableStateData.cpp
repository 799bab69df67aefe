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
    m_PurchasedItemIdSet = std::set<std::string>(purchasedItemIds.begin(), purchasedItemIds.end());
}

void QuibLockableStateData::CloneContent(const QuibLockableStateData& source) {
    purchasedItemIds = source.purchasedItemIds;
    m_TempUnlockedItemIdSet = source.m_TempUnlockedItemIdSet;
    m_PurchasedItemIdSet = source.m_PurchasedItemIdSet;
}

}  // namespace kit

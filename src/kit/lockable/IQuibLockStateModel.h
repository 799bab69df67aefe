#pragma once
// Where a lock control asks about ownership and rewarded-video unlocks.
#include <string>

namespace kit {

class IQuibLockStateModel {
public:
    virtual ~IQuibLockStateModel() = default;
    // Held in memory only.
    virtual void TempUnlockItem(const std::string& itemId) = 0;
    [[nodiscard]] virtual bool IsTempUnlocked(const std::string& itemId) const = 0;
    virtual void ClearTempUnlockFlags() = 0;
    // Adds an owned item once and saves.
    virtual void PurchaseItem(const std::string& itemId) = 0;
    [[nodiscard]] virtual bool IsItemPurchased(const std::string& itemId) const = 0;
};

}  // namespace kit

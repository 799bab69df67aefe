#pragma once
// The player's dress state: the lock state of the styling items, and what each recorded character
// wears, saved at once when a character's dress is recorded.
#include <string>
#include <vector>

#include "kit/lockable/QuibLockableStateModel.h"
#include "kit/role/QuibDressStateData.h"

namespace role {

class QuibDressStateModel : public kit::QuibLockableStateModel<QuibDressStateData> {
public:
    QuibDressStateModel() : QuibLockableStateModel("QuibDressStateModel") {}

    void UpdateRoleDressItems(const std::string& roleId, std::vector<std::string> dressItemIds);
    // The stored list itself; null when the key has none.
    const std::vector<std::string>* GetRoleDressItems(const std::string& roleId) const;

protected:
    // A stored row with a bad entry keeps the entries that read.
    bool ReadsInPart() const override { return true; }
};

}  // namespace role

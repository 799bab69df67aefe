#pragma once
// The saved dress state "quibDressState": what each recorded character wears, keyed by the role id
// and the role name joined by "|", beside the owned and video-unlocked items of the lock state.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "kit/lockable/QuibLockableStateData.h"

namespace role {

class QuibDressStateData : public kit::QuibLockableStateData {
public:
    std::map<std::string, std::vector<std::string>> roleDressItemIds;

    template <class V>
    void Fields(V& v) {
        QuibLockableStateData::Fields(v);
        v("roleDressItemIds", roleDressItemIds);
    }

    // Replaces any list stored under the key.
    void UpdateRoleDressItems(const std::string& roleId, std::vector<std::string> dressItemIds);
    // The stored list itself; null when the key has none.
    const std::vector<std::string>* GetRoleDressItems(const std::string& roleId) const;

    std::string GetStateName() const override { return "quibDressState"; }
    std::string ToLogString() const override;
    std::unique_ptr<kit::QuibLockableStateData> Create() const override;
    void CloneContent(const kit::QuibLockableStateData& source) override;
};

}  // namespace role

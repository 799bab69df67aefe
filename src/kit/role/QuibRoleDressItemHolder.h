#pragma once
// One item a role may wear in one scene: the catalogue item of the same id (linked by its scene),
// its in-game price (0 or less is free) and how it is locked.
#include <string>

#include "kit/lockable/QuibLockType.h"
#include "kit/role/QuibHolderBase.h"

namespace role {

class QuibDressItemHolder;

class QuibRoleDressItemHolder : public QuibHolderBase {
public:
    int price = 0;
    kit::QuibLockType lockType = kit::QuibLockType::Non;

    template <class V>
    void Fields(V& v) {
        QuibHolderBase::Fields(v);
        v("price", price);
        v("lockType", lockType);
    }

    // Whether lockType names a QuibLockType member; any other value counts as locked.
    bool LockTypeIsKnown() const;
    // Null when no catalogue item has this id.
    QuibDressItemHolder* LinkedDressItemHolder() const { return linkedDressItemHolder_; }
    std::string PrintContent(const std::string& indentations) const override;

private:
    friend class QuibRoleDressSceneHolder;  // links the entry
    QuibDressItemHolder* linkedDressItemHolder_ = nullptr;
};

}  // namespace role

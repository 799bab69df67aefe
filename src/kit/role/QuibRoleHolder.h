#pragma once
// A kind of character: the skeleton item it is built on, the basic items it wears where nothing
// else covers their layers, its role dress and role body (resolved through the configuration root
// when linked, with the "common" fallback) and whether it casts a shadow.
#include <string>
#include <vector>

#include "kit/role/QuibHolderBase.h"

namespace role {

class QuibRoleDressHolder;
class QuibRoleBodyHolder;

class QuibRoleHolder : public QuibHolderBase {
public:
    std::string boneItemId = "player";
    std::vector<std::string> basicItemIds{"head", "body"};
    std::string dressId = "common";
    std::string bodyId = "common";
    bool enableShadow = false;

    template <class V>
    void Fields(V& v) {
        QuibHolderBase::Fields(v);
        v("boneItemId", boneItemId);
        v("basicItemIds", basicItemIds);
        v("dressId", dressId);
        v("bodyId", bodyId);
        v("enableShadow", enableShadow);
    }

    // Null until linked, or when neither the named file nor "common" is there.
    QuibRoleDressHolder* DressHolder() const { return dressHolder_; }
    QuibRoleBodyHolder* BodyHolder() const { return bodyHolder_; }

    // The parent is the configuration root.
    void LinkParent(QuibHolderBase* parentHolder) override;
    std::string PrintContent(const std::string& indentations) const override;

private:
    QuibRoleDressHolder* dressHolder_ = nullptr;
    QuibRoleBodyHolder* bodyHolder_ = nullptr;
};

}  // namespace role

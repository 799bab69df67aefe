/*
 * Resolves a character kind's role dress and role body from its ids when it is linked, and prints
 * its settings.
 */
#include "kit/role/QuibRoleHolder.h"

#include "kit/role/QuibAssetConfigHolder.h"

namespace role {

void QuibRoleHolder::LinkParent(QuibHolderBase* parentHolder) {
    QuibHolderBase::LinkParent(parentHolder);
    const auto* root = dynamic_cast<const QuibAssetConfigHolder*>(parentHolder);
    // A parent that is no configuration root sets both links to null, so linking again never keeps
    // a pointer from an earlier root.
    dressHolder_ = root ? root->GetRoleDressHolder(dressId) : nullptr;
    bodyHolder_ = root ? root->GetRoleBodyHolder(bodyId) : nullptr;
}

std::string QuibRoleHolder::PrintContent(const std::string& indentations) const {
    return QuibHolderBase::PrintContent(indentations) + " boneItemId=" + boneItemId +
           " dressId=" + dressId + " bodyId=" + bodyId +
           " enableShadow=" + (enableShadow ? "True" : "False") + "\n" +
           PrintSubValues("basicItemIds", basicItemIds, indentations + "\t") + indentations;
}

}  // namespace role

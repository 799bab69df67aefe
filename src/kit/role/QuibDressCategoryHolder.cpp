/*
 * Links a category's items to it and indexes them by id, after the base has stored the parent.
 */
#include "kit/role/QuibDressCategoryHolder.h"

namespace role {

void QuibDressCategoryHolder::LinkParent(QuibHolderBase* parentHolder) {
    QuibAssetHolderBase::LinkParent(parentHolder);
    LinkSubHolders(itemHolders);
    // Clearing first lets a repeated link rebuild the map; with duplicate ids the first item in
    // the list wins.
    itemHolderDic_.Clear();
    for (const auto& item : itemHolders)
        if (item) (void)itemHolderDic_.TryAdd(item->id, item.get());
}

std::string QuibDressCategoryHolder::PrintContent(const std::string& indentations) const {
    return QuibAssetHolderBase::PrintContent(indentations) + "\n" +
           PrintSubHolders("itemHolders", itemHolders, indentations + "\t") + indentations;
}

}  // namespace role

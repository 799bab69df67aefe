#pragma once
// The items a role may wear in one scene of the game: every entry of the file, and, once linked,
// the entries that name a catalogue item grouped by that item's category (categories in order of
// first occurrence, entries in file order).
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/Dictionary.h"
#include "kit/role/QuibRoleDressItemHolder.h"

namespace role {

using QuibRoleDressItemList = std::vector<QuibRoleDressItemHolder*>;
using QuibCategoryItemDic = foundation::Dictionary<std::string, QuibRoleDressItemList>;

class QuibRoleDressSceneHolder : public QuibHolderBase {
public:
    std::vector<std::unique_ptr<QuibRoleDressItemHolder>> itemHolders;

    template <class V>
    void Fields(V& v) {
        QuibHolderBase::Fields(v);
        v("itemHolders", itemHolders);
    }

    const QuibCategoryItemDic& CategoryItemHolderDic() const { return categoryItemHolderDic_; }
    // The category's entries; null when the scene offers nothing of it.
    const QuibRoleDressItemList* GetItemHolders(const std::string& categoryId) const;
    // The first entry with the id, over the categories in order; null when none.
    QuibRoleDressItemHolder* GetItemHolder(const std::string& itemId) const;
    QuibRoleDressItemHolder* GetItemHolder(const std::string& categoryId,
                                           const std::string& itemId) const;

    // A random entry (of all entries, linked or not), or of the category; with onlyOwned among
    // the owned ones. Null when there is none.
    QuibRoleDressItemHolder* GetRandomItemHolder(bool onlyOwned) const;
    QuibRoleDressItemHolder* GetRandomItemHolder(const std::string& categoryId,
                                                 bool onlyOwned) const;
    // A suit drawn as the role dress draws one, over this scene's categories.
    QuibRoleDressItemList GetRandomSuitItemHolders(bool onlyOwned) const;
    std::vector<std::string> GetRandomSuitItemIds(bool onlyOwned) const;
    // One random entry of every given category, in the given order, where there is one.
    QuibRoleDressItemList GetRandomSuitItemHolders(const std::vector<std::string>& categoryIds,
                                                   bool onlyOwned) const;
    std::vector<std::string> GetRandomSuitItemIds(const std::vector<std::string>& categoryIds,
                                                  bool onlyOwned) const;

    // The parent is the role dress; the catalogue comes from the configuration root above it.
    void LinkParent(QuibHolderBase* parentHolder) override;
    std::string PrintContent(const std::string& indentations) const override;

private:
    void WarnUnknownLockType(const QuibRoleDressItemHolder& entry) const;

    QuibCategoryItemDic categoryItemHolderDic_;
};

// The ids of the entries, in order.
std::vector<std::string> ItemIdsOf(const QuibRoleDressItemList& items);

}  // namespace role

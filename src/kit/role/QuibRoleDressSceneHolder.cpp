/*
 * Groups a scene's entries by the category of the catalogue item they name, and answers lookups
 * and random draws from those groups. LinkParent builds the groups, so until it has run under a
 * configuration root the lookups by id or category find nothing. The groups hold plain pointers to
 * entries that itemHolders owns, so replacing or removing an entry there calls for linking again.
 * Draws limited to owned entries first pass through the bound dress state model.
 */
#include "kit/role/QuibRoleDressSceneHolder.h"

#include <cstdint>
#include <string>

#include "engine/Console.h"
#include "kit/records/QuibData.h"
#include "kit/role/QuibAssetConfigHolder.h"
#include "kit/role/QuibRoleDressHolder.h"

namespace role {
namespace {

// Filters by ownership first and draws from what is left, rather than drawing and then testing, so
// a single owned entry among ten is still found.
QuibRoleDressItemHolder* RandomEntry(const QuibRoleDressItemList& items, bool onlyOwned) {
    if (!onlyOwned) return kit::QuibData::GetRandomItem(items);
    const std::optional<QuibRoleDressItemList> owned = OwnedEntries(items);
    return owned ? kit::QuibData::GetRandomItem(*owned) : nullptr;
}

}  // namespace

std::vector<std::string> ItemIdsOf(const QuibRoleDressItemList& items) {
    std::vector<std::string> ids;
    ids.reserve(items.size());
    for (const QuibRoleDressItemHolder* item : items) ids.push_back(item->id);
    return ids;
}

const QuibRoleDressItemList* QuibRoleDressSceneHolder::GetItemHolders(
    const std::string& categoryId) const {
    return categoryItemHolderDic_.Find(categoryId);
}

// Searches the linked groups, not itemHolders: an entry whose id the catalogue lacks is not found
// here, though the random draw without a category can still return it.
QuibRoleDressItemHolder* QuibRoleDressSceneHolder::GetItemHolder(const std::string& itemId) const {
    for (const auto& [category, items] : categoryItemHolderDic_)
        for (QuibRoleDressItemHolder* item : items)
            if (item->id == itemId) return item;
    return nullptr;
}

QuibRoleDressItemHolder* QuibRoleDressSceneHolder::GetItemHolder(const std::string& categoryId,
                                                                 const std::string& itemId) const {
    const QuibRoleDressItemList* items = GetItemHolders(categoryId);
    if (!items) return nullptr;
    for (QuibRoleDressItemHolder* item : *items)
        if (item->id == itemId) return item;
    return nullptr;
}

QuibRoleDressItemHolder* QuibRoleDressSceneHolder::GetRandomItemHolder(bool onlyOwned) const {
    QuibRoleDressItemList all;
    for (const auto& item : itemHolders)
        if (item) all.push_back(item.get());
    return RandomEntry(all, onlyOwned);
}

QuibRoleDressItemHolder* QuibRoleDressSceneHolder::GetRandomItemHolder(
    const std::string& categoryId, bool onlyOwned) const {
    const QuibRoleDressItemList* items = GetItemHolders(categoryId);
    return items ? RandomEntry(*items, onlyOwned) : nullptr;
}

// The draw itself belongs to the role dress, so the parent must be one; without it the suit is
// empty.
QuibRoleDressItemList QuibRoleDressSceneHolder::GetRandomSuitItemHolders(bool onlyOwned) const {
    const auto* dress = dynamic_cast<const QuibRoleDressHolder*>(ParentHolder());
    return dress ? dress->GetRandomSuitItems(categoryItemHolderDic_, onlyOwned)
                 : QuibRoleDressItemList{};
}

std::vector<std::string> QuibRoleDressSceneHolder::GetRandomSuitItemIds(bool onlyOwned) const {
    return ItemIdsOf(GetRandomSuitItemHolders(onlyOwned));
}

// Draws once per requested id, and no category is left out by chance. Given hat, shoe, hat, the
// hat category is drawn from twice, so the same entry may appear twice.
QuibRoleDressItemList QuibRoleDressSceneHolder::GetRandomSuitItemHolders(
    const std::vector<std::string>& categoryIds, bool onlyOwned) const {
    QuibRoleDressItemList suit;
    for (const std::string& categoryId : categoryIds)
        if (QuibRoleDressItemHolder* item = GetRandomItemHolder(categoryId, onlyOwned))
            suit.push_back(item);
    return suit;
}

std::vector<std::string> QuibRoleDressSceneHolder::GetRandomSuitItemIds(
    const std::vector<std::string>& categoryIds, bool onlyOwned) const {
    return ItemIdsOf(GetRandomSuitItemHolders(categoryIds, onlyOwned));
}

void QuibRoleDressSceneHolder::WarnUnknownLockType(const QuibRoleDressItemHolder& entry) const {
    eng::Console::LogWarning("[" + id + "<QuibRoleDressSceneHolder>]->LinkParent: item [" +
                             entry.id + "] lockType [" +
                             std::to_string(static_cast<int32_t>(entry.lockType)) +
                             "] names no lock type, counted as locked");
}

void QuibRoleDressSceneHolder::LinkParent(QuibHolderBase* parentHolder) {
    QuibHolderBase::LinkParent(parentHolder);
    LinkSubHolders(itemHolders);
    // Linking again must start from empty groups, or each entry would be listed twice. Clearing
    // before the root check also means that a link without a root leaves no old groups behind.
    categoryItemHolderDic_.Clear();
    // The root sits two levels up, above the role dress, which must therefore have its own parent
    // set before it links its scenes.
    const auto* root = dynamic_cast<const QuibAssetConfigHolder*>(
        parentHolder ? parentHolder->ParentHolder() : nullptr);
    if (!root) return;
    for (const auto& entry : itemHolders) {
        if (!entry) continue;
        // The warning does not drop the entry; it is linked and grouped like the others.
        if (!entry->LockTypeIsKnown()) WarnUnknownLockType(*entry);
        QuibDressItemHolder* const* item = root->ItemHolderDic().Find(entry->id);
        // An entry unknown to the catalogue stays in itemHolders but joins no group.
        if (!item) continue;
        entry->linkedDressItemHolder_ = *item;
        (*item)->LinkRoleDressItemHolder(entry.get());
        const auto* category = (*item)->ParentHolder();
        const std::string categoryId = category ? category->id : std::string();
        QuibRoleDressItemList* list = categoryItemHolderDic_.Find(categoryId);
        // Set returns the stored list, so the push below lands in the dictionary and not in a
        // copy.
        if (!list) list = &categoryItemHolderDic_.Set(categoryId, {});
        list->push_back(entry.get());
    }
}

std::string QuibRoleDressSceneHolder::PrintContent(const std::string& indentations) const {
    return QuibHolderBase::PrintContent(indentations) + "\n" +
           PrintSubHolders("itemHolders", itemHolders, indentations + "\t") + indentations;
}

}  // namespace role

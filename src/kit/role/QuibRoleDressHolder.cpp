/*
 * Finds the dress entries of a role across its scenes, draws random items and whole suits from
 * them, and separates owned from not owned ones. A suit request for a list of scenes first merges
 * their items by category, then draws at most one item for each category the asset config root
 * picks. LinkParent has to run first, because it fills the id dictionary behind the scene lookups
 * and the suit draw needs the parent. Ownership is judged from the item's price and the bound
 * dress state model.
 */
#include "kit/role/QuibRoleDressHolder.h"

#include <algorithm>

#include "kit/base/QuibRandomIdGenerator.h"
#include "kit/core/QuibRoot.h"
#include "kit/records/QuibData.h"
#include "kit/role/QuibAssetConfigHolder.h"
#include "kit/role/QuibDressStateModel.h"

namespace role {
namespace {

bool Contains(const std::vector<std::string>& ids, const std::string& id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

bool IsPurchased(const kit::IQuibLockStateModel* model, const std::string& id) {
    return model && model->IsItemPurchased(id);
}

bool IsTempUnlocked(const kit::IQuibLockStateModel* model, const std::string& id) {
    return model && model->IsTempUnlocked(id);
}

// No value adds nothing, so scenes and categories without entries drop out of a combined list.
void Append(QuibRoleDressItemList& to, const std::optional<QuibRoleDressItemList>& items) {
    if (items) to.insert(to.end(), items->begin(), items->end());
}

QuibRoleDressItemList AllEntries(const QuibRoleDressSceneHolder& scene) {
    QuibRoleDressItemList all;
    for (const auto& item : scene.itemHolders)
        if (item) all.push_back(item.get());
    return all;
}

}  // namespace

const kit::IQuibLockStateModel* BoundDressStateModel() {
    return kit::QuibRoot::GetInstance<QuibDressStateModel>();
}

// Counts a temporarily unlocked item as owned, so a suit limited to owned items may contain one.
std::optional<QuibRoleDressItemList> OwnedEntries(const QuibRoleDressItemList& items) {
    return QuibRoleDressHolder::GetOwnedItemHoldersInList(items, BoundDressStateModel(), true);
}

// Looks in the dictionary LinkParent builds, so it finds nothing before linking, and of scenes
// with the same id it gives the first.
QuibRoleDressSceneHolder* QuibRoleDressHolder::GetSceneHolder(const std::string& sceneId) const {
    QuibRoleDressSceneHolder* const* found = sceneHolderDic_.Find(sceneId);
    return found ? *found : nullptr;
}

// Walks sceneHolders itself, not the id dictionary, so the result keeps that order and includes a
// scene whose id repeats an earlier one.
QuibRoleDressHolder::SceneList QuibRoleDressHolder::GetSceneHoldersContainCategory(
    const std::string& categoryId) const {
    SceneList scenes;
    for (const auto& scene : sceneHolders)
        if (scene && scene->GetItemHolders(categoryId)) scenes.push_back(scene.get());
    return scenes;
}

QuibRoleDressHolder::SceneList QuibRoleDressHolder::GetSceneHoldersContainItem(
    const std::string& itemId) const {
    SceneList scenes;
    for (const auto& scene : sceneHolders)
        if (scene && scene->GetItemHolder(itemId)) scenes.push_back(scene.get());
    return scenes;
}

QuibRoleDressHolder::SceneList QuibRoleDressHolder::GetSceneHoldersContainItem(
    const std::string& categoryId, const std::string& itemId) const {
    SceneList scenes;
    for (const auto& scene : sceneHolders)
        if (scene && scene->GetItemHolder(categoryId, itemId)) scenes.push_back(scene.get());
    return scenes;
}

// Draws a scene first and an item inside it second, so with an even draw the sole item of one of
// two scenes comes up half the time, however many items the other has. If the drawn scene gives
// null, no other scene is tried.
QuibRoleDressItemHolder* QuibRoleDressHolder::GetRandomItemHolder(bool onlyOwned) const {
    SceneList scenes;
    for (const auto& scene : sceneHolders)
        if (scene) scenes.push_back(scene.get());
    QuibRoleDressSceneHolder* scene = kit::QuibData::GetRandomItem(scenes);
    return scene ? scene->GetRandomItemHolder(onlyOwned) : nullptr;
}

QuibRoleDressItemHolder* QuibRoleDressHolder::GetRandomItemHolder(const std::string& categoryId,
                                                                  bool onlyOwned) const {
    QuibRoleDressSceneHolder* scene =
        kit::QuibData::GetRandomItem(GetSceneHoldersContainCategory(categoryId));
    return scene ? scene->GetRandomItemHolder(categoryId, onlyOwned) : nullptr;
}

QuibRoleDressItemHolder* QuibRoleDressHolder::GetRandomItemHolder(const std::string& sceneId,
                                                                  const std::string& categoryId,
                                                                  bool onlyOwned) const {
    QuibRoleDressSceneHolder* scene = GetSceneHolder(sceneId);
    return scene ? scene->GetRandomItemHolder(categoryId, onlyOwned) : nullptr;
}

QuibRoleDressItemList QuibRoleDressHolder::GetRandomSuitItemHolders(bool onlyOwned) const {
    return GetRandomSuitItemHolders(AllSceneIds(), {}, onlyOwned);
}

QuibRoleDressItemList QuibRoleDressHolder::GetRandomSuitItemHolders(const ItemIds& sceneIds,
                                                                    bool onlyOwned) const {
    return GetRandomSuitItemHolders(sceneIds, {}, onlyOwned);
}

// Pools the scenes before drawing, so a category offered by several scenes is still one category.
// An empty categoryIds sets no limit, and unknown scene ids add nothing.
QuibRoleDressItemList QuibRoleDressHolder::GetRandomSuitItemHolders(const ItemIds& sceneIds,
                                                                    const ItemIds& categoryIds,
                                                                    bool onlyOwned) const {
    return GetRandomSuitItems(CollectAllCategoryItemHolders(sceneIds, categoryIds), onlyOwned);
}

std::optional<QuibRoleDressItemList> QuibRoleDressHolder::GetRandomSuitItemHolders(
    const std::string& sceneId, bool onlyOwned) const {
    const QuibRoleDressSceneHolder* scene = GetSceneHolder(sceneId);
    if (!scene) return std::nullopt;
    return scene->GetRandomSuitItemHolders(onlyOwned);
}

std::optional<QuibRoleDressItemList> QuibRoleDressHolder::GetRandomSuitItemHolders(
    const std::string& sceneId, const ItemIds& categoryIds, bool onlyOwned) const {
    const QuibRoleDressSceneHolder* scene = GetSceneHolder(sceneId);
    if (!scene) return std::nullopt;
    return scene->GetRandomSuitItemHolders(categoryIds, onlyOwned);
}

QuibRoleDressHolder::ItemIds QuibRoleDressHolder::GetRandomSuitItemIds(bool onlyOwned) const {
    return ItemIdsOf(GetRandomSuitItemHolders(onlyOwned));
}

QuibRoleDressHolder::ItemIds QuibRoleDressHolder::GetRandomSuitItemIds(const ItemIds& sceneIds,
                                                                       bool onlyOwned) const {
    return ItemIdsOf(GetRandomSuitItemHolders(sceneIds, onlyOwned));
}

QuibRoleDressHolder::ItemIds QuibRoleDressHolder::GetRandomSuitItemIds(const ItemIds& sceneIds,
                                                                       const ItemIds& categoryIds,
                                                                       bool onlyOwned) const {
    return ItemIdsOf(GetRandomSuitItemHolders(sceneIds, categoryIds, onlyOwned));
}

// Wraps the id in a one-element list and so takes the pooled path, not the scene's own suit draw;
// an unknown scene gives an empty list, not a missing value.
QuibRoleDressHolder::ItemIds QuibRoleDressHolder::GetRandomSuitItemIds(const std::string& sceneId,
                                                                       bool onlyOwned) const {
    return GetRandomSuitItemIds(ItemIds{sceneId}, onlyOwned);
}

QuibRoleDressHolder::ItemIds QuibRoleDressHolder::GetRandomSuitItemIds(const std::string& sceneId,
                                                                       const ItemIds& categoryIds,
                                                                       bool onlyOwned) const {
    return GetRandomSuitItemIds(ItemIds{sceneId}, categoryIds, onlyOwned);
}

// Joins the items of equal categories: if one scene has 2 items under a category and the next has
// 3, the category ends up with 5, in the order of sceneIds. A scene id passed twice adds its items
// twice.
QuibCategoryItemDic QuibRoleDressHolder::CollectAllCategoryItemHolders(
    const ItemIds& sceneIds, const ItemIds& categoryIds) const {
    QuibCategoryItemDic collected;
    for (const std::string& sceneId : sceneIds) {
        const QuibRoleDressSceneHolder* scene = GetSceneHolder(sceneId);
        if (!scene) continue;
        for (const auto& [categoryId, items] : scene->CategoryItemHolderDic()) {
            if (!categoryIds.empty() && !Contains(categoryIds, categoryId)) continue;
            QuibRoleDressItemList* list = collected.Find(categoryId);
            if (!list) list = &collected.Set(categoryId, {});
            list->insert(list->end(), items.begin(), items.end());
        }
    }
    return collected;
}

// Needs a QuibAssetConfigHolder as parent, since that root decides which of the offered categories
// make up a suit; with another parent or none the suit is empty.
QuibRoleDressItemList QuibRoleDressHolder::GetRandomSuitItems(
    const QuibCategoryItemDic& categoryItems, bool onlyOwned) const {
    const auto* root = dynamic_cast<const QuibAssetConfigHolder*>(ParentHolder());
    if (!root) return {};
    const ItemIds chosen = root->GetRandomSuitCategoryIds(categoryItems.Keys());
    QuibRoleDressItemList suit;
    // The loop counter just counts draws; the position comes from the generator. The drawn id
    // indexes chosen unchecked, so it has to lie between 0 and size - 1, and it must not repeat if
    // each category is to get its turn.
    kit::QuibRandomIdGenerator order(static_cast<int>(chosen.size()));
    for (std::size_t i = 0; i < chosen.size(); ++i) {
        const QuibRoleDressItemList* items =
            categoryItems.Find(chosen[static_cast<std::size_t>(order.RandomId())]);
        if (!items) continue;
        QuibRoleDressItemHolder* item = nullptr;
        // Ownership is filtered before the draw, so an unowned item cannot use up the category's
        // turn. A category that gives no item is left out, which makes the suit shorter.
        if (!onlyOwned) {
            item = kit::QuibData::GetRandomItem(*items);
        } else if (const auto owned = OwnedEntries(*items)) {
            item = kit::QuibData::GetRandomItem(*owned);
        }
        if (item) suit.push_back(item);
    }
    return suit;
}

// A price of 0 or less makes an item owned whatever its lock type, even without a state model.
// Entries must not be null, as they are dereferenced untested. Empty input gives no value, while
// input with nothing owned gives an empty list.
std::optional<QuibRoleDressItemList> QuibRoleDressHolder::GetOwnedItemHoldersInList(
    const QuibRoleDressItemList& inItemHolders, const kit::IQuibLockStateModel* stateModel,
    bool containTempOwned) {
    if (inItemHolders.empty()) return std::nullopt;
    QuibRoleDressItemList owned;
    for (QuibRoleDressItemHolder* item : inItemHolders) {
        if (item->price <= 0 || IsPurchased(stateModel, item->id) ||
            (containTempOwned && IsTempUnlocked(stateModel, item->id))) {
            owned.push_back(item);
        }
    }
    return owned;
}

// Not the exact opposite of GetOwnedItemHoldersInList. Take an item priced 5 that is temporarily
// unlocked but not purchased: with containTempOwned true it is in both lists, with false it is in
// neither.
std::optional<QuibRoleDressItemList> QuibRoleDressHolder::GetUnOwnedItemHoldersInList(
    const QuibRoleDressItemList& inItemHolders, const kit::IQuibLockStateModel* stateModel,
    bool containTempOwned) {
    if (inItemHolders.empty()) return std::nullopt;
    QuibRoleDressItemList notOwned;
    for (QuibRoleDressItemHolder* item : inItemHolders) {
        // Price alone does not settle it here: an item priced 0 with a lock type other than Non is
        // not free, and is listed unless one of the other two tests drops it.
        const bool free = item->lockType == kit::QuibLockType::Non && item->price <= 0;
        const bool leftOut = !containTempOwned && IsTempUnlocked(stateModel, item->id);
        if (!free && !IsPurchased(stateModel, item->id) && !leftOut) notOwned.push_back(item);
    }
    return notOwned;
}

QuibRoleDressItemList QuibRoleDressHolder::GetUnOwnedItemHolders(bool containTempOwned) const {
    const kit::IQuibLockStateModel* model = BoundDressStateModel();
    QuibRoleDressItemList notOwned;
    for (const auto& scene : sceneHolders)
        if (scene)
            Append(notOwned,
                   GetUnOwnedItemHoldersInList(AllEntries(*scene), model, containTempOwned));
    return notOwned;
}

// No value covers two cases: the scene is unknown, or it has no entries.
std::optional<QuibRoleDressItemList> QuibRoleDressHolder::GetUnOwnedItemHolders(
    const std::string& sceneId, bool containTempOwned) const {
    const QuibRoleDressSceneHolder* scene = GetSceneHolder(sceneId);
    if (!scene) return std::nullopt;
    return GetUnOwnedItemHoldersInList(AllEntries(*scene), BoundDressStateModel(),
                                       containTempOwned);
}

// An empty category list gives no value and does not mean "no limit" as it does in the pooled suit
// methods. A known scene without the categories gives an empty list.
std::optional<QuibRoleDressItemList> QuibRoleDressHolder::GetUnOwnedItemHolders(
    const std::string& sceneId, const ItemIds& categoryIds, bool containTempOwned) const {
    const QuibRoleDressSceneHolder* scene = GetSceneHolder(sceneId);
    if (!scene || categoryIds.empty()) return std::nullopt;
    QuibRoleDressItemList notOwned;
    AppendUnOwned(notOwned, *scene, categoryIds, BoundDressStateModel(), containTempOwned);
    return notOwned;
}

std::optional<QuibRoleDressItemList> QuibRoleDressHolder::GetUnOwnedItemHolders(
    const ItemIds& categoryIds, bool containTempOwned) const {
    if (categoryIds.empty()) return std::nullopt;
    const kit::IQuibLockStateModel* model = BoundDressStateModel();
    QuibRoleDressItemList notOwned;
    for (const auto& scene : sceneHolders)
        if (scene) AppendUnOwned(notOwned, *scene, categoryIds, model, containTempOwned);
    return notOwned;
}

void QuibRoleDressHolder::AppendUnOwned(QuibRoleDressItemList& to,
                                        const QuibRoleDressSceneHolder& scene,
                                        const ItemIds& categoryIds,
                                        const kit::IQuibLockStateModel* model,
                                        bool containTempOwned) {
    // Results follow the order of categoryIds. A category the scene lacks is skipped, and one
    // named twice adds its items twice.
    for (const std::string& categoryId : categoryIds)
        if (const QuibRoleDressItemList* items = scene.GetItemHolders(categoryId))
            Append(to, GetUnOwnedItemHoldersInList(*items, model, containTempOwned));
}

void QuibRoleDressHolder::LinkParent(QuibHolderBase* parentHolder) {
    QuibHolderBase::LinkParent(parentHolder);
    LinkSubHolders(sceneHolders);
    // The dictionary holds plain pointers into sceneHolders, so it is rebuilt from nothing on each
    // link, and a change to that list calls for another LinkParent before ids are looked up.
    sceneHolderDic_.Clear();
    for (const auto& scene : sceneHolders)
        if (scene) (void)sceneHolderDic_.TryAdd(scene->id, scene.get());
}

std::string QuibRoleDressHolder::PrintContent(const std::string& indentations) const {
    return QuibHolderBase::PrintContent(indentations) + "\n" +
           PrintSubHolders("sceneHolders", sceneHolders, indentations + "\t") + indentations;
}

// Taken from the dictionary, so a repeated id is given once, and a later scene with that id has no
// part in a suit drawn from all scenes.
QuibRoleDressHolder::ItemIds QuibRoleDressHolder::AllSceneIds() const {
    return sceneHolderDic_.Keys();
}

}  // namespace role

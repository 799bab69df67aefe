/*
 * Answers dress requests by running candidate items through one filter, and keeps the books on
 * what is worn. Both Prepare methods gather the worn items that must leave, derive the staying
 * ids, then offer candidates by priority to TryFillUpDressItem, where an item chosen earlier
 * blocks later ones that clash with it. AddDress and RemoveDress update the worn dictionary and
 * the renderer map, and RemoveDress also feeds the last-cover memory that later Prepare calls
 * read. InitBasicCoverItemDic empties that memory, so removals that should count must come after
 * it.
 */
#include "kit/role/QuibRoleDressData.h"

#include <algorithm>

#include "engine/Console.h"
#include "kit/role/QuibDressCategoryHolder.h"

namespace role {
namespace {

const QuibRoleDressData::ItemIds kNoItemIds;

// Gives null when the item has no parent or its parent is not a category, so callers must test the
// result.
const QuibDressCategoryHolder* CategoryOf(const QuibDressItemHolder& itemHolder) {
    return dynamic_cast<const QuibDressCategoryHolder*>(itemHolder.ParentHolder());
}

// Being the same item counts as a clash, so an item that covers no layer still clashes with itself.
bool Conflicts(const QuibDressItemHolder& newItem, const QuibDressItemHolder* oldItem) {
    return &newItem == oldItem || newItem.IsCoverLayerConflicted(oldItem);
}

template <class F>
void ForEachRenderer(const QuibDressItemModelSet& modelSet, F&& visit) {
    const QuibDressItemModelSet::Renderers* renderers = modelSet.ItemRenderers();
    if (!renderers) return;
    for (const auto& renderer : *renderers)
        if (renderer) visit(*renderer);
}

}  // namespace

QuibRoleDressData::QuibRoleDressData(const ItemHolderDic& itemHolderDic)
    : itemHolderDic_(&itemHolderDic) {}

// Drops a set that is null or has no item, which lets the queries below dereference ItemHolder()
// without a test. A renderer name already in the map is taken over by the new item.
void QuibRoleDressData::AddDress(std::unique_ptr<QuibDressItemModelSet> modelSet) {
    if (!modelSet || !modelSet->ItemHolder()) return;
    ForEachRenderer(*modelSet, [this](eng::SkinnedMeshRenderer& renderer) {
        rendererDic_.Set(renderer.Owner()->Name(), &renderer);
    });
    // The id is copied first because modelSet is moved from in the next statement, and the order
    // in which call arguments are evaluated is not fixed.
    const std::string itemId = modelSet->ItemHolder()->id;
    currDressModelSetDic_.Set(itemId, std::move(modelSet));
}

// Names are freed and the item remembered while the dictionary still owns the set; then the set
// goes and the names are handed on. If A and then B were put on and both carry a renderer named N,
// N points at B: removing B passes N back to A, while removing A leaves N alone.
void QuibRoleDressData::RemoveDress(const std::string& itemId) {
    const auto* found = currDressModelSetDic_.Find(itemId);
    if (!found) return;
    const QuibDressItemModelSet& modelSet = **found;
    // Only the names this item's renderers hold are let go; another worn item's stays.
    std::vector<std::string> freedNames;
    ForEachRenderer(modelSet, [&](eng::SkinnedMeshRenderer& renderer) {
        const std::string& name = renderer.Owner()->Name();
        const auto* mapped = rendererDic_.Find(name);
        // A name mapped to another renderer is kept. An entry whose reference gives null is
        // treated as this item's, so it is cleared and its name can be filled again below.
        if (!mapped || (mapped->Get() && mapped->Get() != &renderer)) return;
        (void)rendererDic_.Remove(name);
        freedNames.push_back(name);
    });
    RememberLastCover(*modelSet.ItemHolder());
    (void)currDressModelSetDic_.Remove(itemId);
    // A freed name goes to the last worn item that still carries a renderer of it.
    for (const auto& [id, worn] : currDressModelSetDic_) {
        ForEachRenderer(*worn, [&](eng::SkinnedMeshRenderer& renderer) {
            const std::string& name = renderer.Owner()->Name();
            if (std::find(freedNames.begin(), freedNames.end(), name) != freedNames.end())
                rendererDic_.Set(name, &renderer);
        });
    }
}

// Keeps the address of basicItemIds, not a copy. The two last-cover containers are cleared
// together because FillUpFromLastCovers expects a dictionary entry for each listed layer.
void QuibRoleDressData::InitBasicCoverItemDic(std::string boneItemId, const ItemIds& basicItemIds) {
    boneItemId_ = std::move(boneItemId);
    basicItemIds_ = &basicItemIds;
    lastCoverItemHolderDic_.Clear();
    sortedLastCovers_.clear();
}

void QuibRoleDressData::InitRendererDic(const ModelSets& modelSets) {
    rendererDic_.Clear();
    for (const QuibDressItemModelSet* modelSet : modelSets) {
        if (!modelSet) continue;
        ForEachRenderer(*modelSet, [this](eng::SkinnedMeshRenderer& renderer) {
            (void)rendererDic_.TryAdd(renderer.Owner()->Name(), &renderer);
        });
    }
}

QuibDressItemModelSet* QuibRoleDressData::GetDress(const std::string& itemId) const {
    const auto* found = currDressModelSetDic_.Find(itemId);
    return found ? found->get() : nullptr;
}

bool QuibRoleDressData::ItemIsDressed(const std::string& itemId) const {
    return currDressModelSetDic_.ContainsKey(itemId);
}

QuibRoleDressData::ItemIds QuibRoleDressData::GetDressIdsByCategory(
    const std::string& categoryId) const {
    ItemIds ids;
    for (const auto& [id, modelSet] : currDressModelSetDic_)
        if (CategoryId(*modelSet->ItemHolder()) == categoryId) ids.push_back(id);
    return ids;
}

QuibRoleDressData::ModelSets QuibRoleDressData::GetDressItemsByCategory(
    const std::string& categoryId) const {
    ModelSets modelSets;
    for (const auto& [id, modelSet] : currDressModelSetDic_)
        if (CategoryId(*modelSet->ItemHolder()) == categoryId) modelSets.push_back(modelSet.get());
    return modelSets;
}

QuibRoleDressData::ItemIds QuibRoleDressData::GetAllDressIds() const {
    ItemIds ids;
    for (const auto& [id, modelSet] : currDressModelSetDic_) ids.push_back(id);
    return ids;
}

QuibRoleDressData::ModelSets QuibRoleDressData::GetAllDressItems() const {
    ModelSets modelSets;
    for (const auto& [id, modelSet] : currDressModelSetDic_) modelSets.push_back(modelSet.get());
    return modelSets;
}

// An item without a category is left out here, although IsInMainCategory is false for it too.
QuibRoleDressData::ItemIds QuibRoleDressData::GetAllNonMainItemIds() const {
    ItemIds ids;
    for (const auto& [id, modelSet] : currDressModelSetDic_) {
        const QuibDressCategoryHolder* category = CategoryOf(*modelSet->ItemHolder());
        if (category && !category->isMain) ids.push_back(id);
    }
    return ids;
}

const QuibRoleDressData::ItemIds& QuibRoleDressData::BasicItemIds() const {
    return basicItemIds_ ? *basicItemIds_ : kNoItemIds;
}

eng::SkinnedMeshRenderer* QuibRoleDressData::GetRenderer(const std::string& rendererName) const {
    const auto* found = rendererDic_.Find(rendererName);
    return found ? found->Get() : nullptr;
}

// With layers as bits, suppose the one worn item covers 3 and the request is for an item covering
// 1. The worn item goes on the take-off list, the new one is chosen, and bit 2 is bare. A
// remembered item covering 2 then fits, and a basic item covering 2 is refused because it comes
// later.
QuibRoleDressData::ItemIds QuibRoleDressData::PrepareAddDressItems(
    const ItemIds& itemIds, ConflictDatas& conflictDatas) const {
    ConflictDic conflicts;
    for (const std::string& itemId : itemIds) {
        const QuibDressItemHolder* item = FindItem(itemId);
        if (!item) {
            eng::Console::LogError("QuibRoleDressData->PrepareAddDressItems: item [" + itemId +
                                   "] NOT exists in asset config !");
            continue;
        }
        for (const QuibDressItemConflictData& conflict : GetDressConflictDatas(item))
            (void)conflicts.TryAdd(conflict.itemHolder->id, conflict.itemHolder);
    }
    const ItemIds currItemIds = StayingIds(conflicts);
    ItemIds shouldAddedItemIds;
    // Going backwards gives the last requested item precedence: if a and b clash, the request [a,
    // b] picks b and refuses a. A repeated id is chosen once because it clashes with itself, and
    // an unknown one is skipped as null.
    for (auto it = itemIds.rbegin(); it != itemIds.rend(); ++it)
        TryFillUpDressItem(FindItem(*it), shouldAddedItemIds, currItemIds, false);
    FillUpFromLastCovers(shouldAddedItemIds, currItemIds, nullptr);
    FillUpFromBasicItems(shouldAddedItemIds, currItemIds);
    conflictDatas = ToConflictDatas(conflicts);
    return shouldAddedItemIds;
}

// Here conflicts holds the items asked off, not items that clash. Take a worn main-category basic
// item b with no other candidate for its layers: it goes into conflicts, the basic refill picks b
// again, and the last loop strikes it from both lists, so b stays on and nothing is loaded.
QuibRoleDressData::ItemIds QuibRoleDressData::PrepareRemoveDressItems(
    const ItemIds& itemIds, ConflictDatas& conflictDatas) const {
    ConflictDic conflicts;
    for (const std::string& itemId : itemIds) {
        if (conflicts.ContainsKey(itemId)) continue;
        if (QuibDressItemHolder* item = FindItem(itemId)) {
            conflicts.Set(itemId, item);
        } else {
            eng::Console::LogError("QuibRoleDressData->PrepareRemoveDressItems: item [" + itemId +
                                   "] NOT exists in asset config !");
        }
    }
    const ItemIds currItemIds = StayingIds(conflicts);
    ItemIds shouldAddedItemIds;
    // Skipping the leaving items stops this refill from bringing back what was just asked off; the
    // basic list gets no such filter, and its overlap is settled by the loop below.
    FillUpFromLastCovers(shouldAddedItemIds, currItemIds, &conflicts);
    FillUpFromBasicItems(shouldAddedItemIds, currItemIds);
    // An item that would only come off to be put on again stays as it is.
    const ItemIds chosen = shouldAddedItemIds;
    // Iterates over the copy because the loop erases from the original. Remove is false for a true
    // refill, which stays in the list.
    for (const std::string& itemId : chosen) {
        if (!conflicts.Remove(itemId)) continue;
        shouldAddedItemIds.erase(
            std::find(shouldAddedItemIds.begin(), shouldAddedItemIds.end(), itemId));
    }
    conflictDatas = ToConflictDatas(conflicts);
    return shouldAddedItemIds;
}

void QuibRoleDressData::TryFillUpDressItem(const QuibDressItemHolder* itemHolder,
                                           ItemIds& shouldAddedItemIds, const ItemIds& currItemIds,
                                           bool onlyInMainCategory) const {
    if (!itemHolder) return;
    if (onlyInMainCategory && !IsInMainCategory(*itemHolder)) return;
    // Also refuses an item that is already in the list, which keeps the ids unique.
    if (!GetDressConflictDatas(itemHolder, shouldAddedItemIds).empty()) return;
    if (!GetDressConflictDatas(itemHolder, currItemIds).empty()) return;
    shouldAddedItemIds.push_back(itemHolder->id);
}

QuibRoleDressData::ConflictDatas QuibRoleDressData::GetDressConflictDatas(
    const QuibDressItemHolder* itemHolder) const {
    ConflictDatas conflicts;
    if (!itemHolder) return conflicts;
    for (const auto& [id, modelSet] : currDressModelSetDic_)
        if (Conflicts(*itemHolder, modelSet->ItemHolder()))
            conflicts.push_back({modelSet->ItemHolder()});
    return conflicts;
}

QuibRoleDressData::ConflictDatas QuibRoleDressData::GetDressConflictDatas(
    const QuibDressItemHolder* itemHolder, const ItemIds& checkedItemIds) const {
    ConflictDatas conflicts;
    if (!itemHolder) return conflicts;
    for (const std::string& itemId : checkedItemIds) {
        QuibDressItemHolder* other = FindItem(itemId);
        if (other && Conflicts(*itemHolder, other)) conflicts.push_back({other});
    }
    return conflicts;
}

bool QuibRoleDressData::IsInMainCategory(const QuibDressItemHolder& itemHolder) {
    const QuibDressCategoryHolder* category = CategoryOf(itemHolder);
    return category && category->isMain;
}

const std::string& QuibRoleDressData::CategoryId(const QuibDressItemHolder& itemHolder) {
    static const std::string kNone;
    const QuibDressCategoryHolder* category = CategoryOf(itemHolder);
    return category ? category->id : kNone;
}

QuibDressItemHolder* QuibRoleDressData::FindItem(const std::string& itemId) const {
    QuibDressItemHolder* const* found = itemHolderDic_->Find(itemId);
    return found ? *found : nullptr;
}

QuibRoleDressData::ItemIds QuibRoleDressData::StayingIds(const ConflictDic& leaving) const {
    ItemIds ids;
    for (const auto& [id, modelSet] : currDressModelSetDic_)
        if (!leaving.ContainsKey(id)) ids.push_back(id);
    return ids;
}

void QuibRoleDressData::FillUpFromLastCovers(ItemIds& shouldAddedItemIds,
                                             const ItemIds& currItemIds,
                                             const ConflictDic* skipped) const {
    for (auto it = sortedLastCovers_.rbegin(); it != sortedLastCovers_.rend(); ++it) {
        // Dereferenced without a test: RememberLastCover gives each listed layer a dictionary
        // entry, and the two containers are cleared together.
        const QuibDressItemHolder* item = *lastCoverItemHolderDic_.Find(*it);
        if (item && skipped && skipped->ContainsKey(item->id)) continue;
        TryFillUpDressItem(item, shouldAddedItemIds, currItemIds, false);
    }
}

// Runs backwards, so of two clashing basic items the later one in the list wins. Basic items
// outside a main category are not put on by a refill.
void QuibRoleDressData::FillUpFromBasicItems(ItemIds& shouldAddedItemIds,
                                             const ItemIds& currItemIds) const {
    const ItemIds& basicItemIds = BasicItemIds();
    for (auto it = basicItemIds.rbegin(); it != basicItemIds.rend(); ++it)
        TryFillUpDressItem(FindItem(*it), shouldAddedItemIds, currItemIds, true);
}

// Keeps one item per exact layer value and moves that value to the end, the most recent place.
// Taking off items with layers 1, 2 and 1 leaves the order [2, 1], with 1 naming the third item.
// Values 1 and 3 are kept side by side although they overlap; the clash test settles that at
// refill time.
void QuibRoleDressData::RememberLastCover(QuibDressItemHolder& itemHolder) {
    if (!IsInMainCategory(itemHolder)) return;
    const QuibDressCoverLayer coverLayer = itemHolder.CoverLayer();
    lastCoverItemHolderDic_.Set(coverLayer, &itemHolder);
    const auto at = std::find(sortedLastCovers_.begin(), sortedLastCovers_.end(), coverLayer);
    if (at != sortedLastCovers_.end()) sortedLastCovers_.erase(at);
    sortedLastCovers_.push_back(coverLayer);
}

QuibRoleDressData::ConflictDatas QuibRoleDressData::ToConflictDatas(const ConflictDic& conflicts) {
    ConflictDatas datas;
    for (const auto& [id, item] : conflicts) datas.push_back({item});
    return datas;
}

}  // namespace role

#pragma once
// What one character wears, and the rule book of its dress unit: for a put-on or take-off request
// it decides which worn items come off and which items to load and put on. Two items clash when
// they are the same catalogue item or their cover layers share a bit. Layers left bare are filled
// again, first from the main-category items taken off most recently (one per cover-layer value),
// then from the role's basic items. It loads, instantiates and destroys nothing: the dress unit
// asks it first, loads, then tells it what was put on (AddDress) and taken off (RemoveDress).
#include <memory>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "engine/gfx/SkinnedMeshRenderer.h"
#include "foundation/Dictionary.h"
#include "kit/role/QuibDressItemConflictData.h"
#include "kit/role/QuibDressItemModelSet.h"
#include "kit/role/RoleTypes.h"

namespace role {

class QuibDressItemHolder;

class QuibRoleDressData {
public:
    using ItemHolderDic = foundation::Dictionary<std::string, QuibDressItemHolder*>;
    using ItemIds = std::vector<std::string>;
    using ModelSets = std::vector<QuibDressItemModelSet*>;
    using ConflictDatas = std::vector<QuibDressItemConflictData>;

    // The catalogue belongs to the configuration tree and must outlive this object.
    explicit QuibRoleDressData(const ItemHolderDic& itemHolderDic);

    // Bookkeeping, after loading. The item must not be worn yet.
    void AddDress(std::unique_ptr<QuibDressItemModelSet> modelSet);
    // Ignores an id that is not worn. A renderer name the item held passes to the last other worn
    // item that carries it.
    void RemoveDress(const std::string& itemId);
    // The basic item list is the role holder's own, which must outlive this object.
    void InitBasicCoverItemDic(std::string boneItemId, const ItemIds& basicItemIds);
    // Rebuilds the renderer map; of two renderers with one name the first stays.
    void InitRendererDic(const ModelSets& modelSets);

    // Queries; lists are new and in worn order.
    QuibDressItemModelSet* GetDress(const std::string& itemId) const;
    bool ItemIsDressed(const std::string& itemId) const;
    ItemIds GetDressIdsByCategory(const std::string& categoryId) const;
    ModelSets GetDressItemsByCategory(const std::string& categoryId) const;
    ItemIds GetAllDressIds() const;
    ModelSets GetAllDressItems() const;
    ItemIds GetAllNonMainItemIds() const;
    const std::string& BoneItemId() const { return boneItemId_; }
    const ItemIds& BasicItemIds() const;
    eng::SkinnedMeshRenderer* GetRenderer(const std::string& rendererName) const;

    // Rules, before loading; neither changes what is worn or remembered. For a put-on of ids that
    // are not worn: the ids to load (requested items, last one first, then refills) and the worn
    // items to take off.
    ItemIds PrepareAddDressItems(const ItemIds& itemIds, ConflictDatas& conflictDatas) const;
    // For a take-off of worn ids: the refills to load and the worn items to take off.
    ItemIds PrepareRemoveDressItems(const ItemIds& itemIds, ConflictDatas& conflictDatas) const;
    // Appends the item when it is not null, belongs to a main category if asked, and clashes
    // with nothing chosen so far nor with the worn items that stay.
    void TryFillUpDressItem(const QuibDressItemHolder* itemHolder, ItemIds& shouldAddedItemIds,
                            const ItemIds& currItemIds, bool onlyInMainCategory) const;
    // Clashes with every worn item.
    ConflictDatas GetDressConflictDatas(const QuibDressItemHolder* itemHolder) const;
    // Clashes with the catalogue items of the ids; unknown ids clash with nothing.
    ConflictDatas GetDressConflictDatas(const QuibDressItemHolder* itemHolder,
                                        const ItemIds& checkedItemIds) const;

    // The item's category is main.
    static bool IsInMainCategory(const QuibDressItemHolder& itemHolder);
    // The id of the item's category; empty without one.
    static const std::string& CategoryId(const QuibDressItemHolder& itemHolder);

private:
    using ConflictDic = foundation::Dictionary<std::string, QuibDressItemHolder*>;

    QuibDressItemHolder* FindItem(const std::string& itemId) const;
    // The worn ids that are not about to come off.
    ItemIds StayingIds(const ConflictDic& leaving) const;
    // Refills from the last-cover list, most recent first, skipping the items of `skipped`.
    void FillUpFromLastCovers(ItemIds& shouldAddedItemIds, const ItemIds& currItemIds,
                              const ConflictDic* skipped) const;
    void FillUpFromBasicItems(ItemIds& shouldAddedItemIds, const ItemIds& currItemIds) const;
    void RememberLastCover(QuibDressItemHolder& itemHolder);
    static ConflictDatas ToConflictDatas(const ConflictDic& conflicts);

    const ItemHolderDic* itemHolderDic_;
    foundation::Dictionary<std::string, std::unique_ptr<QuibDressItemModelSet>>
        currDressModelSetDic_;
    std::string boneItemId_;
    const ItemIds* basicItemIds_ = nullptr;
    foundation::Dictionary<QuibDressCoverLayer, QuibDressItemHolder*> lastCoverItemHolderDic_;
    std::vector<QuibDressCoverLayer> sortedLastCovers_;
    foundation::Dictionary<std::string, eng::Ref<eng::SkinnedMeshRenderer>> rendererDic_;
};

}  // namespace role

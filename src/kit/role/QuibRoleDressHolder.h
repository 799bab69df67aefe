#pragma once
// A role dress: per scene of the game, the catalogue items a role may wear there, with prices
// and lock types. It answers which scenes offer an item or a category, draws random items and
// random suits, and tells owned entries from the others against a dress state model (the one
// bound in the game context, where a query names none).
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "kit/lockable/IQuibLockStateModel.h"
#include "kit/role/QuibRoleDressSceneHolder.h"

namespace role {

class QuibRoleDressHolder : public QuibHolderBase {
public:
    using SceneList = std::vector<QuibRoleDressSceneHolder*>;
    using ItemIds = std::vector<std::string>;

    std::vector<std::unique_ptr<QuibRoleDressSceneHolder>> sceneHolders;

    template <class V>
    void Fields(V& v) {
        QuibHolderBase::Fields(v);
        v("sceneHolders", sceneHolders);
    }

    const foundation::Dictionary<std::string, QuibRoleDressSceneHolder*>& SceneHolderDic() const {
        return sceneHolderDic_;
    }
    QuibRoleDressSceneHolder* GetSceneHolder(const std::string& sceneId) const;
    SceneList GetSceneHoldersContainCategory(const std::string& categoryId) const;
    SceneList GetSceneHoldersContainItem(const std::string& itemId) const;
    SceneList GetSceneHoldersContainItem(const std::string& categoryId,
                                         const std::string& itemId) const;

    // Random entries; null when nothing qualifies.
    QuibRoleDressItemHolder* GetRandomItemHolder(bool onlyOwned) const;
    QuibRoleDressItemHolder* GetRandomItemHolder(const std::string& categoryId,
                                                 bool onlyOwned) const;
    QuibRoleDressItemHolder* GetRandomItemHolder(const std::string& sceneId,
                                                 const std::string& categoryId,
                                                 bool onlyOwned) const;

    // Random suits: at most one entry per chosen category (main categories always, the others
    // with probability one half), in a random order. An empty category filter means all.
    QuibRoleDressItemList GetRandomSuitItemHolders(bool onlyOwned) const;
    QuibRoleDressItemList GetRandomSuitItemHolders(const ItemIds& sceneIds, bool onlyOwned) const;
    QuibRoleDressItemList GetRandomSuitItemHolders(const ItemIds& sceneIds,
                                                   const ItemIds& categoryIds,
                                                   bool onlyOwned) const;
    // Nothing when the scene is missing.
    std::optional<QuibRoleDressItemList> GetRandomSuitItemHolders(const std::string& sceneId,
                                                                  bool onlyOwned) const;
    std::optional<QuibRoleDressItemList> GetRandomSuitItemHolders(const std::string& sceneId,
                                                                  const ItemIds& categoryIds,
                                                                  bool onlyOwned) const;
    ItemIds GetRandomSuitItemIds(bool onlyOwned) const;
    ItemIds GetRandomSuitItemIds(const ItemIds& sceneIds, bool onlyOwned) const;
    ItemIds GetRandomSuitItemIds(const ItemIds& sceneIds, const ItemIds& categoryIds,
                                 bool onlyOwned) const;
    // Empty when the scene is missing.
    ItemIds GetRandomSuitItemIds(const std::string& sceneId, bool onlyOwned) const;
    ItemIds GetRandomSuitItemIds(const std::string& sceneId, const ItemIds& categoryIds,
                                 bool onlyOwned) const;

    // The categories' lists of the named scenes (those of this role dress), appended per
    // category; an item offered in two scenes is listed twice.
    QuibCategoryItemDic CollectAllCategoryItemHolders(const ItemIds& sceneIds,
                                                      const ItemIds& categoryIds) const;
    // The draw of a suit over a collected map.
    QuibRoleDressItemList GetRandomSuitItems(const QuibCategoryItemDic& categoryItems,
                                             bool onlyOwned) const;

    // Owned: free, recorded as owned, or (with containTempOwned) unlocked by a rewarded video.
    // Not owned: none of free-and-unlocked, recorded as owned, or (without containTempOwned)
    // unlocked by a rewarded video. Both give nothing for an empty list; a missing model counts
    // nothing as recorded or unlocked.
    static std::optional<QuibRoleDressItemList> GetOwnedItemHoldersInList(
        const QuibRoleDressItemList& inItemHolders, const kit::IQuibLockStateModel* stateModel,
        bool containTempOwned);
    static std::optional<QuibRoleDressItemList> GetUnOwnedItemHoldersInList(
        const QuibRoleDressItemList& inItemHolders, const kit::IQuibLockStateModel* stateModel,
        bool containTempOwned);
    QuibRoleDressItemList GetUnOwnedItemHolders(bool containTempOwned) const;
    std::optional<QuibRoleDressItemList> GetUnOwnedItemHolders(const std::string& sceneId,
                                                               bool containTempOwned) const;
    std::optional<QuibRoleDressItemList> GetUnOwnedItemHolders(const std::string& sceneId,
                                                               const ItemIds& categoryIds,
                                                               bool containTempOwned) const;
    std::optional<QuibRoleDressItemList> GetUnOwnedItemHolders(const ItemIds& categoryIds,
                                                               bool containTempOwned) const;

    // The parent is the configuration root.
    void LinkParent(QuibHolderBase* parentHolder) override;
    std::string PrintContent(const std::string& indentations) const override;

private:
    ItemIds AllSceneIds() const;
    // The not-owned entries of the scene's given categories, appended in category order.
    static void AppendUnOwned(QuibRoleDressItemList& to, const QuibRoleDressSceneHolder& scene,
                              const ItemIds& categoryIds, const kit::IQuibLockStateModel* model,
                              bool containTempOwned);

    foundation::Dictionary<std::string, QuibRoleDressSceneHolder*> sceneHolderDic_;
};

// The owned entries of the list by the bound dress state model, rewarded-video unlocks counted.
std::optional<QuibRoleDressItemList> OwnedEntries(const QuibRoleDressItemList& items);
// The dress state model bound in the game context (by the asset module); null without a context.
const kit::IQuibLockStateModel* BoundDressStateModel();

}  // namespace role

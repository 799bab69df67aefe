#pragma once
// The make-up and hair catalogue, fixed in code: each station's categories in order, the items
// of each category, its clear choice and the item grid's layout. One instance serves one station
// visit; its category list is built by whichever list is asked for first.
#include <map>
#include <memory>
#include <vector>

#include "game/core/MakeupRoleData.h"
#include "game/styling/makeup/GameMakeupCategoryData.h"
#include "kit/base/QBGridExtensions.h"

namespace game {

class GameMakeupData {
public:
    using CategoryList = std::vector<GameMakeupCategoryData>;
    using ItemList = std::vector<MakeupRoleItemData>;

    const CategoryList& GetMakeupCategoryList();
    const CategoryList& GetHairCategoryList();
    // An entry of the built category list (owned by the catalogue), or null.
    const GameMakeupCategoryData* GetMakeupCategoryData(GameMakeupCategory category) const;
    // The category's items in index order (owned by the catalogue), or null without items.
    const ItemList* GetMakeupItemList(GameMakeupCategory category);

    static kit::GridInfo GetGridInfo(GameMakeupCategory category);
    // {category, 0}, or {None, 0} for a category without a clear choice (Hair among them).
    static MakeupRoleItemData GetClearItemData(GameMakeupCategory category);

private:
    void InitMakeupCategoryData();
    void InitHairCategoryData();
    void InitItemData();

    std::unique_ptr<CategoryList> m_CategoryList;
    std::unique_ptr<std::map<GameMakeupCategory, ItemList>> m_ItemDatas;
};

}  // namespace game

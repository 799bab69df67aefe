/*
 * Serves the make-up and hair catalogue from tables in code, each built on first request and then
 * kept for the life of the instance. Category lists differ by station and share one slot, while
 * the item table covers the categories of both stations at once. Looking up a single category
 * builds nothing, so one of the category lists has to be requested before it.
 */
#include "game/styling/makeup/GameMakeupData.h"

namespace game {

namespace {
using C = GameMakeupCategory;
}

const GameMakeupData::CategoryList& GameMakeupData::GetMakeupCategoryList() {
    if (!m_CategoryList) InitMakeupCategoryData();
    return *m_CategoryList;
}

const GameMakeupData::CategoryList& GameMakeupData::GetHairCategoryList() {
    // The slot may already be filled: after GetMakeupCategoryList this returns the make-up
    // entries, so the other station needs an instance of its own.
    if (!m_CategoryList) InitHairCategoryData();
    return *m_CategoryList;
}

void GameMakeupData::InitMakeupCategoryData() {
    m_CategoryList = std::make_unique<CategoryList>(CategoryList{
        {C::Eyeshadow, "Sprite/Category/icon_eyeshadow", "Sprite/Category/icon_eyeshadow_xz",
         "prefabs/Makeup_Item_EyeShadow"},
        {C::Eyelash, "Sprite/Category/icon_eyelash", "Sprite/Category/icon_eyelash_xz",
         "prefabs/Makeup_Item_EyeLash"},
        {C::Lipstick, "Sprite/Category/icon_lipstick", "Sprite/Category/icon_lipstick_xz",
         "prefabs/Makeup_Item_Lipstick"},
        {C::Painting, "Sprite/Category/icon_painting", "Sprite/Category/icon_painting_xz",
         "prefabs/Makeup_Item_Painting"},
    });
}

void GameMakeupData::InitHairCategoryData() {
    m_CategoryList = std::make_unique<CategoryList>(CategoryList{
        {C::Hair, "Sprite/Category/icon_hair", "Sprite/Category/icon_hair_xz",
         "prefabs/Makeup_Item_HairStyle"},
        {C::NailShape, "Sprite/Category/nail_shape", "Sprite/Category/nail_shape01",
         "prefabs/Makeup_Item_nailShape"},
        {C::NailColor, "Sprite/Category/nail_polish", "Sprite/Category/nail_polish01",
         "prefabs/Makeup_Item_nailColor"},
        {C::NailSticker, "Sprite/Category/nail_stickers", "Sprite/Category/nail_stickers01",
         "prefabs/Makeup_Item_nailPattern"},
    });
}

const GameMakeupCategoryData* GameMakeupData::GetMakeupCategoryData(
    GameMakeupCategory category) const {
    if (!m_CategoryList) return nullptr;
    for (const GameMakeupCategoryData& data : *m_CategoryList) {
        // The pointer stays good as long as the catalogue lives, because a list once built is not
        // replaced.
        if (data.Category == category) return &data;
    }
    return nullptr;
}

const GameMakeupData::ItemList* GameMakeupData::GetMakeupItemList(GameMakeupCategory category) {
    if (!m_ItemDatas) InitItemData();
    // Looked up with find, since operator[] would insert an empty list and turn the null answer
    // into a non-null one.
    const auto found = m_ItemDatas->find(category);
    return found == m_ItemDatas->end() ? nullptr : &found->second;
}

void GameMakeupData::InitItemData() {
    struct Range {
        C category;
        int first, last;
    };
    // NailColor has no item 1.
    constexpr Range ranges[] = {
        {C::Eyeshadow, 1, 16}, {C::Eyelash, 1, 12},  {C::Lipstick, 1, 16},  {C::Painting, 1, 10},
        {C::Hair, 1, 10},      {C::NailShape, 1, 5}, {C::NailColor, 2, 13}, {C::NailSticker, 1, 12},
    };
    m_ItemDatas = std::make_unique<std::map<GameMakeupCategory, ItemList>>();
    // Both ends are included: Eyeshadow 1 to 16 gives 16 items, NailColor 2 to 13 gives 12.
    for (const Range& range : ranges) {
        ItemList& items = (*m_ItemDatas)[range.category];
        for (int index = range.first; index <= range.last; ++index)
            items.push_back({range.category, index});
    }
}

// The layout is the same for every category; a row takes 140 + 20 = 160 in height.
kit::GridInfo GameMakeupData::GetGridInfo(GameMakeupCategory) {
    kit::GridInfo info;
    info.padding = {20, 0, 10, 0};
    info.cellSize = {140, 140};
    info.spacing = {0, 20};
    return info;
}

MakeupRoleItemData GameMakeupData::GetClearItemData(GameMakeupCategory category) {
    switch (category) {
        case C::Eyelash:
        case C::Eyeshadow:
        case C::Lipstick:
        case C::Painting:
        case C::NailShape:
        case C::NailColor:
        case C::NailSticker:
            return {category, 0};
        default:
            // Index 0 belongs to no item, as the ranges start at 1 or 2, so it can stand for
            // nothing chosen.
            return {C::None, 0};
    }
}

}  // namespace game

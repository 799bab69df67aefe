// The make-up catalogue and the hair colour palette, both fixed in code.
#include <gtest/gtest.h>

#include <vector>

#include "game/styling/makeup/GameMakeupData.h"
#include "game/styling/makeup/HairColorData.h"

namespace game::test {
namespace {

using C = GameMakeupCategory;

// Checks the two fixed tables without an engine, by asking for lists and single entries and
// comparing them with literal values. A GameMakeupData object builds its category list on the
// first list call and keeps it, so the order of calls inside a test matters and each catalogue
// under test is a new object. The item lists need no category list to be built first, the clear
// choices and the grid are static, and the palette is one shared instance.
std::vector<C> Categories(const GameMakeupData::CategoryList& list) {
    std::vector<C> categories;
    for (const GameMakeupCategoryData& data : list) categories.push_back(data.Category);
    return categories;
}

TEST(GameMakeupData, TheFirstListAskedForDecidesTheCatalogueForItsLife) {
    GameMakeupData hair;
    const std::vector<C> hairList{C::Hair, C::NailShape, C::NailColor, C::NailSticker};
    EXPECT_EQ(Categories(hair.GetHairCategoryList()), hairList);
    // The make-up list is asked for second, so the answer is still the hair list.
    EXPECT_EQ(Categories(hair.GetMakeupCategoryList()), hairList);
    EXPECT_EQ(hair.GetMakeupCategoryData(C::NailColor)->IconSelectedPath,
              "Sprite/Category/nail_polish01");

    GameMakeupData makeup;
    // This has to come before the list call below, because a lookup does not build the catalogue
    // itself.
    EXPECT_EQ(makeup.GetMakeupCategoryData(C::Eyeshadow), nullptr);  // nothing built yet
    EXPECT_EQ(Categories(makeup.GetMakeupCategoryList()),
              (std::vector<C>{C::Eyeshadow, C::Eyelash, C::Lipstick, C::Painting}));
    // Hair is a valid category but not part of the make-up list this object has settled on.
    EXPECT_EQ(makeup.GetMakeupCategoryData(C::Hair), nullptr);
    EXPECT_EQ(makeup.GetMakeupCategoryData(C::Lipstick)->ItemPrefabsPath,
              "prefabs/Makeup_Item_Lipstick");
}

TEST(GameMakeupData, ItemListsRunInIndexOrderAndOnlyNamedCategoriesHaveThem) {
    struct Case {
        C category;
        // `first` is the index of the first item: nail colours start at 2 with 12 items and so run
        // from 2 to 13, while the others start at 1.
        int first, count;
    };
    const Case cases[] = {{C::Eyeshadow, 1, 16}, {C::Eyelash, 1, 12},    {C::Lipstick, 1, 16},
                          {C::Painting, 1, 10},  {C::Hair, 1, 10},       {C::NailShape, 1, 5},
                          {C::NailColor, 2, 12}, {C::NailSticker, 1, 12}};
    GameMakeupData catalogue;
    for (const Case& c : cases) {
        const GameMakeupData::ItemList* items = catalogue.GetMakeupItemList(c.category);
        ASSERT_NE(items, nullptr);
        // Checked before the loop, which indexes up to `count`.
        ASSERT_EQ(items->size(), static_cast<size_t>(c.count));
        for (int i = 0; i < c.count; ++i)
            EXPECT_EQ((*items)[i], (MakeupRoleItemData{c.category, c.first + i}));
    }
    // A category without items answers null, not an empty list, so callers have to test the
    // pointer.
    for (C none : {C::None, C::Eyebrow, C::Eyecolor})
        EXPECT_EQ(catalogue.GetMakeupItemList(none), nullptr);
}

TEST(GameMakeupData, ClearChoicesAndTheGridAreTheSameForEveryVisit) {
    // Index 0 means nothing chosen and cannot clash with an item, since the lists start at 1 or 2.
    EXPECT_EQ(GameMakeupData::GetClearItemData(C::Lipstick), (MakeupRoleItemData{C::Lipstick, 0}));
    EXPECT_EQ(GameMakeupData::GetClearItemData(C::NailSticker),
              (MakeupRoleItemData{C::NailSticker, 0}));
    // Hair can only be exchanged.
    EXPECT_EQ(GameMakeupData::GetClearItemData(C::Hair), (MakeupRoleItemData{C::None, 0}));
    const kit::GridInfo grid = GameMakeupData::GetGridInfo(C::Hair);
    EXPECT_EQ(grid.padding, (eng::UiPadding{20, 0, 10, 0}));
    EXPECT_EQ(grid.cellSize, (eng::Vector2{140, 140}));
    EXPECT_EQ(grid.spacing, (eng::Vector2{0, 20}));
}

TEST(HairColorData, ThePaletteHasTwentyOneColoursNumberedFromOne) {
    const HairColorData& palette = HairColorData::Instance();
    ASSERT_EQ(palette.paintingDatas.size(), 21u);
    for (size_t i = 0; i < palette.paintingDatas.size(); ++i)
        EXPECT_EQ(palette.paintingDatas[i].index, static_cast<int>(i) + 1);
    const HairPaintingData* own = palette.GetPaintData(1);
    ASSERT_NE(own, nullptr);
    // Colour 1 leaves the hue alone; its other values are not used to recolour the hair's hue.
    EXPECT_FALSE(own->replaceHue);
    // Lookup goes by index, which is one more than the position: colour 6 is paintingDatas[5].
    EXPECT_EQ(palette.GetPaintData(6)->hue, 98);
    EXPECT_EQ(palette.GetPaintData(18)->hue, 58);  // not sorted by hue
    const HairPaintingData* last = palette.GetPaintData(21);
    // Index and hue are both 21 here, so this line alone could not tell a mix-up; colour 6 with
    // hue 98 does.
    EXPECT_EQ(last->hue, 21);
    EXPECT_EQ(last->saturationFix, (eng::Vector3{1.1f, 0.01f, 0.01f}));
    EXPECT_EQ(last->lightFix, (eng::Vector3{0.01f, 0.5f, -0.26f}));
    EXPECT_EQ(palette.GetPaintData(4)->saturationFix, (eng::Vector3{1.1f, 1, -0.2f}));
    // 0 and 22 lie just outside the range of 1 to 21 on either side.
    EXPECT_EQ(palette.GetPaintData(0), nullptr);
    EXPECT_EQ(palette.GetPaintData(22), nullptr);
}

}  // namespace
}  // namespace game::test

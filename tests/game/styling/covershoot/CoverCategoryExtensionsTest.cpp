// The cover edit categories' layouts: counts, grids, item templates and picture paths, with an
// empty layout for a value that is no category.
#include <gtest/gtest.h>

#include "game/styling/covershoot/CoverCategoryExtensions.h"

namespace game::test {
namespace {

// Each row is checked against all the lookups. The last row casts 9, which is none of the
// categories above, and pins the fallback: no items and no template, yet a usable grid and
// unprefixed paths, so a caller with a bad value gets neither a crash nor another category's
// layout.
TEST(CoverCategoryExtensions, EachCategoryHasItsLayoutAndPicturePaths) {
    struct Case {
        CoverEditCategory category;
        int counts;
        eng::UiPadding padding;
        eng::Vector2 cellSize, spacing;
        const char* prefab;
        bool nativeSize;
        // The paths expected for item 3. The two are separate lookups and need not share a prefix:
        // a sticker's sprite is icon/Sticker_3 while its picture is Pic/_3.
        const char* sprite3;
        const char* pic3;
    };
    const Case cases[] = {
        {CoverEditCategory::BG,
         6,
         {40, 0, 50, 50},
         {122, 86},
         {0, 60},
         "normale_clickbutton",
         false,
         "icon/_3",
         "Pic/_3"},
        {CoverEditCategory::Sticker,
         15,
         {34, 0, 30, 30},
         {134, 120},
         {0, 50},
         "sticker_button",
         true,
         "icon/Sticker_3",
         "Pic/_3"},
        {CoverEditCategory::Dec,
         6,
         {-4, 0, 40, 40},
         {200, 220},
         {0, 10},
         "normale_clickbutton",
         false,
         "icon/style_3",
         "Pic/style_3"},
        {CoverEditCategory::Cover,
         6,
         {-4, 0, 40, 40},
         {200, 220},
         {0, 10},
         "normale_clickbutton",
         false,
         "icon/cover_3",
         "Pic/cover_3"},
        {static_cast<CoverEditCategory>(9),
         0,
         {0, 0, 25, 25},
         {200, 60},
         {0, 40},
         "",
         false,
         "icon/_3",
         "Pic/_3"},
    };
    for (const Case& c : cases) {
        // The category as a number, so that a failing check names its row readably, the
        // uncategorised 9 included.
        const auto what = static_cast<int>(c.category);
        EXPECT_EQ(CoverCategoryExtensions::GetCounts(c.category), c.counts) << what;
        // Padding, cell size and spacing come from one GridInfo, so a row's three grid checks
        // describe the same answer.
        const kit::GridInfo grid = CoverCategoryExtensions::GetGridInfo(c.category);
        EXPECT_EQ(grid.padding, c.padding) << what;
        EXPECT_EQ(grid.cellSize, c.cellSize) << what;
        EXPECT_EQ(grid.spacing, c.spacing) << what;
        EXPECT_EQ(CoverCategoryExtensions::GetItemPrefabsName(c.category), c.prefab) << what;
        EXPECT_EQ(CoverCategoryExtensions::needNativeSize(c.category), c.nativeSize) << what;
        EXPECT_EQ(CoverCategoryExtensions::GetItemSpritePath(c.category, 3), c.sprite3) << what;
        EXPECT_EQ(CoverCategoryExtensions::GetItemPicPath(c.category, 3), c.pic3) << what;
    }
}

}  // namespace
}  // namespace game::test

/*
 * Answers each question about a cover edit category from one table row. Every public method goes
 * through LayoutOf, so a new category needs a row and a case there and nothing in the getters.
 */
#include "game/styling/covershoot/CoverCategoryExtensions.h"

namespace game {

namespace {

// One row per category; spriteWord and picWord are the middle part of the paths that ItemPath
// builds.
struct CategoryLayout {
    int counts;
    kit::GridInfo grid;
    const char* prefabName;
    bool nativeSize;
    const char* spriteWord;
    const char* picWord;
};

// The rows are static and built once, on the first call, so the returned reference stays valid
// after the call.
const CategoryLayout& LayoutOf(CoverEditCategory category) {
    static const CategoryLayout kBG{
        6, {{40, 0, 50, 50}, {122, 86}, {0, 60}}, "normale_clickbutton", false, "", ""};
    static const CategoryLayout kSticker{
        15, {{34, 0, 30, 30}, {134, 120}, {0, 50}}, "sticker_button", true, "Sticker", ""};
    static const CategoryLayout kDec{
        6, {{-4, 0, 40, 40}, {200, 220}, {0, 10}}, "normale_clickbutton", false, "style", "style"};
    static const CategoryLayout kCover{
        6, {{-4, 0, 40, 40}, {200, 220}, {0, 10}}, "normale_clickbutton", false, "cover", "cover"};
    // The row for a number cast to the enum that matches no case: a count of 0 gives a palette
    // loop nothing to create.
    static const CategoryLayout kOther{0, {{0, 0, 25, 25}, {200, 60}, {0, 40}}, "", false, "", ""};
    switch (category) {
        case CoverEditCategory::BG:
            return kBG;
        case CoverEditCategory::Sticker:
            return kSticker;
        case CoverEditCategory::Dec:
            return kDec;
        case CoverEditCategory::Cover:
            return kCover;
    }
    return kOther;
}

// Joins prefix, word and index without padding: "icon/", "Sticker" and 3 give "icon/Sticker_3".
std::string ItemPath(const char* prefix, const char* word, int index) {
    return std::string(prefix) + word + "_" + std::to_string(index);
}

}  // namespace

int CoverCategoryExtensions::GetCounts(CoverEditCategory category) {
    return LayoutOf(category).counts;
}

kit::GridInfo CoverCategoryExtensions::GetGridInfo(CoverEditCategory category) {
    return LayoutOf(category).grid;
}

std::string CoverCategoryExtensions::GetItemPrefabsName(CoverEditCategory category) {
    return LayoutOf(category).prefabName;
}

bool CoverCategoryExtensions::needNativeSize(CoverEditCategory category) {
    return LayoutOf(category).nativeSize;
}

// The index is not checked against GetCounts; the caller keeps it in range.
std::string CoverCategoryExtensions::GetItemSpritePath(CoverEditCategory category, int index) {
    return ItemPath("icon/", LayoutOf(category).spriteWord, index);
}

std::string CoverCategoryExtensions::GetItemPicPath(CoverEditCategory category, int index) {
    return ItemPath("Pic/", LayoutOf(category).picWord, index);
}

}  // namespace game

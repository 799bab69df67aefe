#pragma once
// The layouts of the cover edit categories: how many items a palette holds, its grid, the item
// template and the item pictures' paths ("icon/<word>_<index>", "Pic/<word>_<index>").
#include <cstdint>
#include <string>

#include "kit/base/QBGridExtensions.h"

namespace game {

enum class CoverEditCategory : int32_t { BG = 0, Sticker = 1, Dec = 2, Cover = 3 };

class CoverCategoryExtensions {
public:
    // 0 for a value that is no category.
    [[nodiscard]] static int GetCounts(CoverEditCategory category);
    [[nodiscard]] static kit::GridInfo GetGridInfo(CoverEditCategory category);
    // Empty for a value that is no category.
    [[nodiscard]] static std::string GetItemPrefabsName(CoverEditCategory category);
    [[nodiscard]] static bool needNativeSize(CoverEditCategory category);
    [[nodiscard]] static std::string GetItemSpritePath(CoverEditCategory category, int index);
    [[nodiscard]] static std::string GetItemPicPath(CoverEditCategory category, int index);
};

}  // namespace game

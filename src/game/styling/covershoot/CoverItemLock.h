#pragma once
// The lock of an editor palette item (a sticker or a filter): free for even indices, a rewarded
// video for odd ones, never priced; the item id is the prefix followed by the index.
#include <string_view>

#include "kit/lockable/QuibLockableItemData.h"

namespace game {

[[nodiscard]] kit::QuibLockableItemData CoverItemLockData(std::string_view prefix, int index);

}  // namespace game

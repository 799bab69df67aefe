/*
 * Builds a palette item's lock from its index alone: prefix "a" with 3 gives "a3" and RV, with 4
 * "a4" and Non.
 */
#include "game/styling/covershoot/CoverItemLock.h"

#include <string>

namespace game {

kit::QuibLockableItemData CoverItemLockData(std::string_view prefix, int index) {
    kit::QuibLockableItemData data;
    data.itemId = std::string(prefix) + std::to_string(index);
    data.price = 0;
    data.lockType = index % 2 != 0 ? kit::QuibLockType::RV : kit::QuibLockType::Non;
    return data;
}

}  // namespace game

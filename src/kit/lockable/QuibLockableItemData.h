#pragma once
// The lock description of one item button.
#include <string>

#include "kit/lockable/QuibLockType.h"

namespace kit {

struct QuibLockableItemData {
    std::string itemId;  // the key in the lock state model and of its rewarded video
    int price = 0;       // above 0 the price label shows it
    int level = 0;       // for Level locks: the game level that unlocks the item
    QuibLockType lockType = QuibLockType::Non;
    bool tempUnlockAsPurchased = true;  // a video unlock also waives the price
    std::string flurryKey;

    template <class V>
    void Fields(V& v) {
        v("itemId", itemId);
        v("price", price);
        v("level", level);
        v("lockType", lockType);
        v("tempUnlockAsPurchased", tempUnlockAsPurchased);
        v("flurryKey", flurryKey);
    }

    // The analytics key: the item id when none is set.
    const std::string& FlurryKey() const { return flurryKey.empty() ? itemId : flurryKey; }
};

}  // namespace kit

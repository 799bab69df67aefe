#pragma once
// Operations on lists of game elements that the state models use to add to and set entries.
// Increase and Set match an entry by key and type; GetIndex by key alone.
#include <string>
#include <vector>

#include "economy/elements/GameElementData.h"

namespace economy {

using GameElementList = std::vector<GameElementData>;

struct GameElementListExtensions {
    // Adds the amount into the entry of its key and type (no sign test: a negative amount lowers
    // it; the sum saturates at 32 bits), or appends a copy.
    static void Increase(GameElementList& list, const GameElementData& amount);
    // Sets that entry's value to the amount's, or appends a copy.
    static void Set(GameElementList& list, const GameElementData& amount);
    // The first entry with the element's key (type ignored), or -1.
    static int GetIndex(const GameElementList& list, const GameElementData& element);
    static int GetIndex(const GameElementList& list, const std::string& key);
    // One entry per key and type holding the (saturated) sum of its amounts, in first-seen order:
    // a price that names a currency twice costs both amounts.
    static GameElementList SumPerKey(const GameElementList& list);
};

}  // namespace economy

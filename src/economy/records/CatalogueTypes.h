#pragma once
// The kinds of catalogue items and item groups, stored as their numbers.
#include <cstdint>
#include <string>

namespace economy {

enum class ItemType : int32_t { Item = 0, Currency = 1, Reward = 2, PackCost = 3 };
enum class ItemGroupConfigType : int32_t { Pack = 0, Upgrades = 1 };

// The enumerator's name; the number for a value without one.
std::string ItemTypeName(ItemType type);
std::string ItemGroupConfigTypeName(ItemGroupConfigType type);

}  // namespace economy

/*
 * Gives the catalogue's type numbers readable names for logs and error messages. A number without
 * an enumerator leaves the switch and is printed as it is, so an item type of 7 reads "7".
 */
#include "economy/records/CatalogueTypes.h"

namespace economy {

std::string ItemTypeName(ItemType type) {
    switch (type) {
        case ItemType::Item:
            return "Item";
        case ItemType::Currency:
            return "Currency";
        case ItemType::Reward:
            return "Reward";
        case ItemType::PackCost:
            return "PackCost";
    }
    return std::to_string(static_cast<int32_t>(type));
}

std::string ItemGroupConfigTypeName(ItemGroupConfigType type) {
    switch (type) {
        case ItemGroupConfigType::Pack:
            return "Pack";
        case ItemGroupConfigType::Upgrades:
            return "Upgrades";
    }
    return std::to_string(static_cast<int32_t>(type));
}

}  // namespace economy

/*
 * Builds the log text of the owned items and finds an entry whose quantity rules the record out.
 */
#include "economy/records/InventoryStateData.h"

namespace economy {

std::string ItemData::ToString() const {
    std::string props = "{";
    for (std::size_t i = 0; i < properties.size(); ++i) {
        if (i > 0) props += ", ";
        props += properties[i].ToString();
    }
    props += "}";
    return "[ItemData: ItemConfigId=" + itemConfigId + ", Quantity=" + std::to_string(quantity) +
           ", Catergory=" + category + ", InUse=" + (inUse ? "True" : "False") +
           ", Properties=" + props + "]";
}

std::string InventoryStateData::ToLogString() const {
    std::string text = "InventoryStateData: ";
    // Each item ends its own line, the last one included, so an empty inventory gives just the
    // prefix.
    for (const ItemData& item : items) text += item.ToString() + "\n";
    return text;
}

std::string InventoryStateData::RefusalReason() const {
    for (const ItemData& item : items) {
        // Zero is accepted, and only the first negative item is named.
        if (item.quantity < 0) return "it holds a negative quantity of " + item.itemConfigId;
    }
    return {};
}

}  // namespace economy

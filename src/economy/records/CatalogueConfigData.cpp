/*
 * Builds the log texts of the four catalogue records. Each ToLogString joins its scalar fields
 * directly and passes its lists to the shared ListText, so all lists come out in the same braced
 * form.
 */
#include "economy/records/CatalogueConfigData.h"

#include <type_traits>

namespace economy {

namespace {
// Joins the entries with commas inside braces: two strings a and b give "{a, b}", and an empty
// list gives "{}".
template <class T>
std::string ListText(const std::vector<T>& list) {
    std::string text = "{";
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (i > 0) text += ", ";
        // The choice must be made at compile time, because std::string has no ToString and an
        // ordinary if would not compile for it.
        if constexpr (std::is_same_v<T, std::string>) {
            text += list[i];
        } else {
            text += list[i].ToString();
        }
    }
    return text + "}";
}
}  // namespace

std::string ItemConfigData::ToLogString() const {
    return "[ItemConfigData: Id=" + id + ", Name=" + name +
           ", Quantity=" + std::to_string(quantity) + ", Category=" + category +
           ", Index=" + std::to_string(index) + ", CurrencyKey=" + currencyKey +
           ", ItemType=" + ItemTypeName(itemType) + ", ItemTypeKey=" + itemTypeKey +
           ", Costs=" + ListText(costs) + ", AlternativeCosts=" + ListText(alternativeCosts) +
           ", Restrictions=" + ListText(restrictions) + ", Assets=" + ListText(assets) +
           ", Properties=" + ListText(properties) + "]";
}

// Items appear as bare ids, since that list holds strings; the other lists print each entry's own
// ToString.
std::string ItemGroupConfigData::ToLogString() const {
    return "[ItemGroupConfigData: Id=" + id + ", Name=" + name + ", Category=" + category +
           ", Index=" + std::to_string(index) + ", Type=" + ItemGroupConfigTypeName(type) +
           ", Items=" + ListText(items) + ", Restrictions=" + ListText(restrictions) +
           ", Assets=" + ListText(assets) + ", Properties=" + ListText(properties) + "]";
}

std::string CategoryConfigData::ToLogString() const {
    return "[CategoryConfigData: Id=" + id + ", Name=" + name +
           ", Restrictions=" + ListText(restrictions) + ", Assets=" + ListText(assets) +
           ", Properties=" + ListText(properties) + ", Index=" + std::to_string(index) + "]";
}

std::string CollectibleConfigData::ToLogString() const {
    return "[CollectibleConfigData: Id=" + id + ", Name=" + name + ", Assets=" + ListText(assets) +
           ", Properties=" + ListText(properties) + "]";
}

}  // namespace economy

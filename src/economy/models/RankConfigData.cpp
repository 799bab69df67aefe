/*
 * Builds the log text of a rank row. The property list is joined by hand: the opening brace starts
 * props, the closing one is added in the return, and an empty list gives "{}".
 */
#include "economy/models/RankConfigData.h"

#include "economy/records/CurrencyStateData.h"

namespace economy {

std::string RankConfigData::ToLogString() const {
    std::string props = "{";
    for (std::size_t i = 0; i < properties.size(); ++i) {
        props += (i > 0 ? ", " : "") + properties[i].ToString();
    }
    return "RankConfigData: Id:" + id + ", Name: " + name + ", Xp:" + std::to_string(xp) +
           ", RankUpTextId:" + rankUpTextId + ", Index:" + std::to_string(index) +
           ",Restrictions:" + ElementsText(restrictions) + ",Properties:" + props + "}";
}

}  // namespace economy

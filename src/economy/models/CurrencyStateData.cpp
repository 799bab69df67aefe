/*
 * Renders a currency record for the log by joining each element's text with ", " inside braces; no
 * elements give "{}".
 */
#include "economy/models/CurrencyStateData.h"

namespace economy {

std::string ElementsText(const std::vector<GameElementData>& elements) {
    std::string text = "{";
    for (std::size_t i = 0; i < elements.size(); ++i) {
        if (i > 0) text += ", ";
        text += elements[i].ToString();
    }
    return text + "}";
}

std::string CurrencyStateData::ToLogString() const {
    return "CurrencyStateData: Currencies:" + ElementsText(currencies);
}

}  // namespace economy

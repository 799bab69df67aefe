/*
 * Turns the currency record and lists of game elements into log text, and names the entry that
 * makes a record unacceptable.
 */
#include "economy/records/CurrencyStateData.h"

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

std::string CurrencyStateData::RefusalReason() const {
    for (const GameElementData& currency : currencies) {
        // Zero passes; the first negative entry ends the search, and an empty answer means no
        // objection.
        if (currency.value < 0) return "it holds a negative amount of " + currency.key;
    }
    return {};
}

}  // namespace economy

/*
 * Writes a level's record as one line of log text, with the lists spelled out element by element.
 */
#include "economy/match/LevelStateData.h"

#include "economy/records/CurrencyStateData.h"

namespace economy {

std::string LevelStateData::ToLogString() const {
    std::string items = "{";
    // The separator goes before each item but the first: two items give {a, b}, none gives {}.
    for (std::size_t i = 0; i < itemsInUse.size(); ++i) {
        items += (i > 0 ? ", " : "") + itemsInUse[i].ToString();
    }
    return "[LevelSharedData: LevelConfigId=" + id + ", Score=" + std::to_string(score) +
           ", XpGained=" + std::to_string(xpGained) + ", Status=" + MatchStatusName(status) +
           ", ItemsInUse=" + items + "}, Progress=" + ElementsText(progress) +
           ", CurrenciesEarned=" + ElementsText(currenciesEarned) +
           ", Properties=" + ElementsText(properties) + "]";
}

}  // namespace economy

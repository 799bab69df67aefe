/*
 * Builds the one-line log text of the progress record, with the counters rendered by ElementsText
 * and the other values as decimal numbers.
 */
#include "economy/models/ProgressStateData.h"

#include "economy/records/CurrencyStateData.h"

namespace economy {

std::string ProgressStateData::ToLogString() const {
    return "ProgressStateData: Progress:" + ElementsText(progress) +
           ", maxLevel:" + std::to_string(maxLevel) + ", rank:" + std::to_string(rankIndex) +
           ", xp:" + std::to_string(xp) + ", topScore:" + std::to_string(topScore);
}

}  // namespace economy

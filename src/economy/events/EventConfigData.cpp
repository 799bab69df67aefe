/*
 * Formats event and prize records as log text, filling numbered placeholders and flattening each
 * list through ArrayString.
 */
#include "economy/events/EventConfigData.h"

#include "foundation/extensions/ICollectionExtensions.h"
#include "foundation/text/Format.h"

namespace economy {

using foundation::ICollectionExtensions::ArrayString;

std::string EventPrizeData::ToString() const {
    return foundation::Format("[EventPrizeData: ItemId={0}, Value={1}]", prize.ToString(), value);
}

std::string EventConfigData::ToLogString() const {
    // Arguments match the placeholders 0 to 11 by position, so a new field needs its number and
    // its argument at the same place. The line break before the levels spreads a record over
    // several log lines.
    return foundation::Format(
        "EventConfigData: Id: {0}, Name: {1}, Description: {2}, ObjectiveId: {3}, StartTime: "
        "{4}, EndTime: {5}, \n\t\t\tLevels: {6}, AffinityItems: {7}, Rank Prizes: {8}, "
        "Progression Prizes: {9}, Assets: {10}, Properties:{11}",
        id, name, description, objectiveId, startTime, endTime, ArrayString(levels),
        ArrayString(affinityItems), ArrayString(rankPrizes), ArrayString(progressionPrizes),
        ArrayString(assets), ArrayString(properties));
}

}  // namespace economy

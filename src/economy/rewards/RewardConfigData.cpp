/*
 * Turns reward schedules and their prizes into log text, with enum values as names and factors as
 * short decimals.
 */
#include "economy/rewards/RewardConfigData.h"

#include "economy/records/CurrencyStateData.h"

namespace economy {

namespace {
// std::to_string writes six decimals, so trailing zeros are cut and then a bare point: 1.5 goes
// from "1.500000" to "1.5", and 10 from "10.000000" through "10." to "10". The point stops the
// cut, which keeps the zeros of the whole part. A value that rounds to zero at six decimals shows
// as "0".
std::string Number(float value) {
    std::string text = std::to_string(value);
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
    return text;
}
}  // namespace

std::string RewardTypeName(RewardType type) {
    switch (type) {
        case RewardType::Advent:
            return "Advent";
        case RewardType::Consecutive:
            return "Consecutive";
        case RewardType::NonConsecutive:
            return "NonConsecutive";
        case RewardType::Random:
            return "Random";
        case RewardType::MysteryBox:
            return "MysteryBox";
    }
    // A number read from data may match no enumerator; it is shown as it is, so 7 gives "7", which
    // keeps a bad row recognisable in the log.
    return std::to_string(static_cast<int32_t>(type));
}

std::string DelayTypeName(DelayType type) {
    switch (type) {
        case DelayType::Hours:
            return "Hours";
        case DelayType::Days:
            return "Days";
        case DelayType::Minutes:
            return "Minutes";
        case DelayType::None:
            return "None";
    }
    // As with reward types, a unit outside the enum appears as its number.
    return std::to_string(static_cast<int32_t>(type));
}

std::string RewardConfigData::ToLogString() const {
    // The closing brace is part of the return text below, so delays 24 and 48 give "{24, 48}" and
    // no delays give "{}".
    std::string delayText = "{";
    for (std::size_t i = 0; i < delays.size(); ++i) {
        delayText += (i > 0 ? ", " : "") + std::to_string(delays[i]);
    }
    return "[RewardConfigData: id=" + id + ", rewardType=" + RewardTypeName(rewardType) +
           ", delayType=" + DelayTypeName(delayType) + ", delays=" + delayText +
           "}, socialFactor=" + Number(socialFactor) + ", rvFactor=" + Number(rvFactor) +
           ", doubleFactor=" + (doubleFactor ? "True" : "False") +
           ", permanentSocialFactor=" + (permanentSocialFactor ? "True" : "False") +
           ", restrictions=" + ElementsText(restrictions) + "]";
}

// The prize's own restrictions are not part of this text.
std::string RewardItemConfigData::ToLogString() const {
    return "[RewardItemConfigData: id=" + id + ", weight=" + Number(weight) +
           ", rangeMultiplayer=" + Number(rangeMultiplayer) + ", rewards=" + ElementsText(rewards) +
           ", allowSocialFactor=" + (allowSocialFactor ? "True" : "False") +
           ", allowRVFactor=" + (allowRVFactor ? "True" : "False") +
           ", rewardConfigId=" + rewardConfigId + ", index=" + std::to_string(index) + "]";
}

}  // namespace economy

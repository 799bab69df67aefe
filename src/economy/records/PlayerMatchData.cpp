/*
 * Builds a match player's log text, with names for the statuses and the id taken from the profile
 * JSON.
 */
#include "economy/records/PlayerMatchData.h"

#include "economy/records/CurrencyStateData.h"
#include "meta/Json.h"

namespace economy {

std::string MatchStatusName(MatchStatus status) {
    switch (status) {
        case MatchStatus::Lost:
            return "Lost";
        case MatchStatus::Pause:
            return "Pause";
        case MatchStatus::Playing:
            return "Playing";
        case MatchStatus::Ready:
            return "Ready";
        case MatchStatus::Won:
            return "Won";
    }
    // Reached by numbers outside the enum: 9 gives "9".
    return std::to_string(static_cast<int32_t>(status));
}

std::string PlayerMatchData::PlayerId() const {
    const meta::Json& profile = playerProfile.Get();
    if (!profile.is_object()) return {};
    const auto it = profile.find("playerId");
    // An id that is not text, such as the number 17, counts as missing and gives an empty string.
    return it != profile.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// The type is written as its number, so Remote shows as 1; items in use, properties, index and
// actions are left out.
std::string PlayerMatchData::ToString() const {
    return "[PlayerMatchData: PlayerId=" + PlayerId() +
           ", Type=" + std::to_string(static_cast<int32_t>(playerType)) +
           ", Status=" + MatchStatusName(matchStatus) + ", Score=" + std::to_string(score) +
           ", XpGained=" + std::to_string(xpGained) + ", Progress=" + ElementsText(progress) +
           ", CurrenciesEarned=" + ElementsText(currenciesEarned) + "]";
}

}  // namespace economy

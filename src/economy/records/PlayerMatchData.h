#pragma once
// One player of a match, as the saved match state "matchState" keeps it.
#include <cstdint>
#include <string>
#include <vector>

#include "economy/elements/GameElementData.h"
#include "economy/records/InventoryStateData.h"
#include "meta/JsonValue.h"

namespace economy {

enum class PlayerType : int32_t { Local = 0, Remote = 1 };
enum class MatchStatus : int32_t { Lost = 0, Pause = 1, Playing = 2, Ready = 3, Won = 4 };

// "Lost", "Pause", "Playing", "Ready", "Won"; the number as text for any other value.
std::string MatchStatusName(MatchStatus status);

struct PlayerMatchData {
    meta::JsonValue playerProfile;  // the player's social state record; null when there is none
    PlayerType playerType = PlayerType::Local;
    std::vector<GameElementData> currenciesEarned;
    int32_t xpGained = 0;
    int32_t score = 0;
    std::vector<GameElementData> progress;
    std::vector<ItemData> itemsInUse;
    MatchStatus matchStatus = MatchStatus::Lost;
    std::vector<GameElementData> properties;
    int32_t index = 0;
    std::vector<meta::JsonValue> actions;  // nothing adds to it

    template <class V>
    void Fields(V& v) {
        v("playerProfile", playerProfile);
        v("playerType", playerType);
        v("currenciesEarned", currenciesEarned);
        v("xpGained", xpGained);
        v("score", score);
        v("progress", progress);
        v("itemsInUse", itemsInUse);
        v("matchStatus", matchStatus);
        v("properties", properties);
        v("index", index);
        v("actions", actions);
    }

    // The profile's "playerId"; empty when it has none.
    [[nodiscard]] std::string PlayerId() const;
    std::string ToString() const;
};

}  // namespace economy

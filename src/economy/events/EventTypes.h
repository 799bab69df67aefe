#pragma once
// What an events screen should show, and the result of a leaderboard request.
#include <cstdint>
#include <vector>

#include "kernel/interfaces/LeaderboardPlayerData.h"

namespace economy {

enum class EventDispatch : int32_t {
    noInternet = 0,
    showCurrent = 1,
    showAvailable = 2,
    noEvents = 3,
    requestFailed = 4,
};

struct EventLeaderboardData {
    int32_t rank = -1;  // -1 when the answer gave no rank for the player
    std::vector<kernel::LeaderboardPlayerData> leaderboardData;
};

}  // namespace economy

#pragma once
// The game's leaderboard id, a record of the kernel's editor configuration.
#include <string>

namespace kernel {

struct GameProperties {
    std::string leaderboardId;

    template <class V>
    void Fields(V& v) {
        v("leaderboardId", leaderboardId);
    }
};

}  // namespace kernel

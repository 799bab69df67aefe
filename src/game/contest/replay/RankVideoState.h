#pragma once
// The season popup's tabs: the saved shows, the contestant ladder and the trophies.
#include <cstdint>

namespace game {

enum class RankVideoState : int32_t {
    Video = 0,
    Rank = 1,
    Trophy = 2,
};

}  // namespace game

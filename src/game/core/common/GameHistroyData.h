#pragma once
// The growth of one history family: its number of distinct items before and after a change.
#include <cstdint>
#include <string>
#include <utility>

namespace game {

struct GameHistroyData {
    GameHistroyData(std::string name, int32_t start, int32_t end)
        : name(std::move(name)), start(start), end(end) {}

    std::string name;  // the family key
    int32_t start = 0;
    int32_t end = 0;
};

}  // namespace game

#pragma once
// A whole number written with at least `width` digits, zeros in front ("07", "007"), as the
// game's asset names number their items.
#include <string>

namespace game {

inline std::string PaddedNumber(int value, int width) {
    std::string digits = std::to_string(value < 0 ? -value : value);
    if (static_cast<int>(digits.size()) < width)
        digits.insert(0, static_cast<std::size_t>(width) - digits.size(), '0');
    return value < 0 ? "-" + digits : digits;
}

}  // namespace game

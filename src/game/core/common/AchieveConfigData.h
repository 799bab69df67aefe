#pragma once
// One achievement family: its tiers' names and thresholds, lowest tier first, the thresholds
// ascending and as many as the names.
#include <cstdint>
#include <string>
#include <vector>

namespace game {

struct AchieveConfigData {
    std::vector<std::string> names;
    std::vector<int32_t> parameters;
};

}  // namespace game

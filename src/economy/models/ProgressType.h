#pragma once
// The names under which restrictions and game code refer to the four fixed progress values.
#include <cstdint>
#include <string>

namespace economy {

enum class ProgressType : int32_t { maxLevel = 0, rank = 1, xp = 2, topScore = 3 };

// "maxLevel", "rank", "xp", "topScore"; the number as text for any other value.
std::string ProgressTypeName(ProgressType type);

}  // namespace economy

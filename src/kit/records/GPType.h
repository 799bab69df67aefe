#pragma once
// The A/B groups of the kit record, saved as numbers.
#include <cstdint>

namespace kit {

enum class GPType : int32_t { None = 0, Test_A = 1, Test_B = 2 };

}  // namespace kit

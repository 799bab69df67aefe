#pragma once
// How an item is locked. Only RV and Level lock; every other kind counts as no lock.
#include <cstdint>

namespace kit {

enum class QuibLockType : int32_t { Non = 0, RV = 1, Gold = 3, Level = 4 };

}  // namespace kit

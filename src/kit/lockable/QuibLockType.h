#pragma once
// How an item is locked. Only RV and Level lock; every other kind counts as no lock.
#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "kit/base/QuibEnumNames.h"

namespace kit {

enum class QuibLockType : int32_t { Non = 0, RV = 1, Gold = 3, Level = 4 };

template <>
struct QuibEnumNames<QuibLockType> {
    static constexpr std::array<std::pair<std::string_view, QuibLockType>, 4> kNames{{
        {"Non", QuibLockType::Non},
        {"RV", QuibLockType::RV},
        {"Gold", QuibLockType::Gold},
        {"Level", QuibLockType::Level},
    }};
};

}  // namespace kit

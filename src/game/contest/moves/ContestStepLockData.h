#pragma once
// How one move button is locked, built by the move choice from the contest unit's move locks;
// never saved.
#include <cstdint>

#include "kit/lockable/QuibLockType.h"

namespace game {

struct ContestStepLockData {
    kit::QuibLockType lockType = kit::QuibLockType::Non;
    int32_t limitLevel = 0;
};

}  // namespace game

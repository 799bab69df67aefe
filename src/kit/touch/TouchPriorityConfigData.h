#pragma once
// The priorities of one gesture type: the types it overrides, in the order given, and the mask
// of the types that override it.
#include <optional>
#include <string>
#include <vector>

#include "kit/touch/PriorityTouchType.h"

namespace kit {

struct TouchPriorityConfigData {
    PriorityTouchType TouchType = PriorityTouchType::None;
    std::optional<std::vector<PriorityTouchType>> LowPriorityTouchTypes;
    PriorityTouchType HighPriorityTouchTypes = PriorityTouchType::None;

    [[nodiscard]] std::string ToString() const;
};

}  // namespace kit

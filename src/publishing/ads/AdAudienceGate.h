#pragma once
// No ad of any kind is asked for before the player's age is known: while the audience answers
// -1 (the SDK still wants the age gate), or no audience is bound at all, every ad request ends
// unshown at once.
#include <memory>
#include <string_view>

#include "kernel/interfaces/IAudience.h"

namespace publishing {

// True when an age is known; otherwise logs that `request` was not shown and answers false.
[[nodiscard]] bool AdsAllowedForAudience(const std::shared_ptr<kernel::IAudience>& audience,
                                         std::string_view request);

}  // namespace publishing

#pragma once
// The rate-us types: the service, its saved state, the dialog and its command.
#include "meta/Registry.h"

namespace publishing {

void RegisterRateUs(meta::Registry& registry);

}  // namespace publishing

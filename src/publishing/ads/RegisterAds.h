#pragma once
// The ad types: signals, SDK services' providers, commands, views and the kit's ad gate.
#include "meta/Registry.h"

namespace publishing {

void RegisterAds(meta::Registry& registry);

}  // namespace publishing

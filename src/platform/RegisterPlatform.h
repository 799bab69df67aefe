#pragma once
// Registers the platform stand-ins' component types for scene files and their asset kinds.
namespace meta {
class Registry;
}

namespace platform {

void RegisterPlatform(meta::Registry& registry);

}  // namespace platform

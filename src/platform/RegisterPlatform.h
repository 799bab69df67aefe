#pragma once
// Registers the platform layer's components, so that scenes and object templates can name them.
namespace meta {
class Registry;
}

namespace platform {

void RegisterPlatform(meta::Registry& registry);

}  // namespace platform

#pragma once
// The animation types and asset kinds (clips, controllers, override controllers), registered by
// RegisterEngine.
namespace meta {
class Registry;
}

namespace eng {

void RegisterAnim(meta::Registry& registry);

}  // namespace eng

#pragma once
namespace meta {
class Registry;
}

namespace eng {

// Cameras, renderers, lights and image effects, and the material and mesh file kinds.
void RegisterGfx(meta::Registry& registry);

}  // namespace eng

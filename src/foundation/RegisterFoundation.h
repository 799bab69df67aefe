#pragma once
// Registers the foundation library's components, so that scenes and object templates can name
// them.
namespace meta {
class Registry;
}

namespace foundation {

void RegisterFoundation(meta::Registry& registry);

}  // namespace foundation

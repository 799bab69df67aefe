#pragma once
// Registers the composition root's types: the contexts' components and the start commands.
namespace meta {
class Registry;
}

namespace kernel {

void RegisterContexts(meta::Registry& registry);

}  // namespace kernel

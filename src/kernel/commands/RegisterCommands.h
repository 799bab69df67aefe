#pragma once
// Registers the kernel's commands, so that the contexts can bind them to signals.
namespace meta {
class Registry;
}

namespace kernel {

void RegisterCommands(meta::Registry& registry);

}  // namespace kernel

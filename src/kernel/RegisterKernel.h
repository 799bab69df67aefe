#pragma once
// Registers the kernel types (the task machinery's among them) that content files and runtime
// bindings name: the kernel object's components, the start-up bases, the provider classes the
// service resolver makes, and the null services.
namespace meta {
class Registry;
}

namespace kernel {

void RegisterKernel(meta::Registry& registry);

}  // namespace kernel

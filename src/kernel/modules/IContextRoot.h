#pragma once
// The start-up module that owns the two injection contexts: the main context, and the game
// context held by the "GameRoot" object. Its class belongs to the composition root, above every
// layer, so the layers below find it through the type registry: a registered module type that
// implements this interface, asked of the kernel's module container (initialised on demand).
#include "meta/Registry.h"

namespace ioc {
class Context;
}

namespace kernel {

class IModuleContainer;

class IContextRoot {
public:
    virtual ~IContextRoot() = default;
    // Null until the module has started.
    // Owned by the context root module.
    virtual ioc::Context* MainContext() const = 0;
    // Null while the "GameRoot" object is missing or destroyed.
    // Owned by the "GameRoot" component, which the world owns.
    virtual ioc::Context* GameContext() const = 0;

    // The kernel's context root; null when the kernel has no such module.
    // Owned by the world, as the module component; ask again rather than keep it.
    [[nodiscard]] static IContextRoot* Find(
        IModuleContainer& modules, const meta::Registry& registry = meta::Registry::Global());
};

}  // namespace kernel

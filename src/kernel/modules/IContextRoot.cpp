/*
 * Asks the container for each registered implementer in turn, and returns the first one it yields;
 * a null answer moves on.
 */
#include "kernel/modules/IContextRoot.h"

#include "kernel/modules/IModule.h"

namespace kernel {

IContextRoot* IContextRoot::Find(IModuleContainer& modules, const meta::Registry& registry) {
    for (const meta::TypeInfo* type : registry.Implementers(typeid(IContextRoot))) {
        if (auto* root = dynamic_cast<IContextRoot*>(modules.Get(type->Type()))) return root;
    }
    return nullptr;
}

}  // namespace kernel

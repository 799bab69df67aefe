#pragma once
// Types found by their simple name among the types registered with the type registry, so that a
// name read from data can only ever make a type that was registered on purpose. A module is a
// library, known by the outermost namespace of a full name; modules count in the order in which
// their first type was registered, and within a module types count in registration order.
#include <memory>
#include <string_view>
#include <typeindex>
#include <vector>

#include "meta/Registry.h"

namespace foundation::ReflectionUtils {

// The module of a registered type: "game" for "game::contest::Judge", "" for a global type.
std::string_view ModuleOf(const meta::TypeInfo& type);

// Each module's first type of that simple name, in module order; with a base, only types that
// strictly derive from it (or implement it) count. Empty when nothing matches.
std::vector<const meta::TypeInfo*> FindTypes(
    std::string_view name, const meta::Registry& registry = meta::Registry::Global());
std::vector<const meta::TypeInfo*> FindTypes(
    std::string_view name, std::type_index base,
    const meta::Registry& registry = meta::Registry::Global());
template <class B>
std::vector<const meta::TypeInfo*> FindTypes(
    std::string_view name, const meta::Registry& registry = meta::Registry::Global()) {
    return FindTypes(name, typeid(B), registry);
}

// A new instance of the first module's type of that name that can be built without arguments
// (and, for B, is a B); a module whose type cannot be built is passed over. Null when none can.
template <class B = void>
std::shared_ptr<B> Create(std::string_view name,
                          const meta::Registry& registry = meta::Registry::Global()) {
    for (const meta::TypeInfo* type : FindTypes(name, registry)) {
        if (!type->CanCreate()) continue;
        if constexpr (!std::is_void_v<B>) {
            if (!type->Is(typeid(B))) continue;
        }
        if (auto instance = type->CreateShared<B>()) return instance;
    }
    return nullptr;
}

}  // namespace foundation::ReflectionUtils

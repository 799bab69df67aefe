#include "foundation/extensions/ReflectionUtils.h"

#include <algorithm>
#include <functional>

namespace foundation::ReflectionUtils {

namespace {

using Filter = std::function<bool(const meta::TypeInfo&)>;

// Modules in the order in which their first type was registered.
std::vector<std::string_view> ModulesInOrder(const meta::Registry& registry) {
    std::vector<std::string_view> modules;
    for (const meta::TypeInfo* type : registry.Types()) {
        const std::string_view module = ModuleOf(*type);
        if (std::find(modules.begin(), modules.end(), module) == modules.end())
            modules.push_back(module);
    }
    return modules;
}

std::vector<const meta::TypeInfo*> FirstOfEachModule(std::string_view name,
                                                     const meta::Registry& registry,
                                                     const Filter& counts) {
    std::vector<const meta::TypeInfo*> found;
    for (const std::string_view module : ModulesInOrder(registry)) {
        for (const meta::TypeInfo* type : registry.Types()) {
            if (type->ShortName() == name && ModuleOf(*type) == module && counts(*type)) {
                found.push_back(type);
                break;
            }
        }
    }
    return found;
}

}  // namespace

std::string_view ModuleOf(const meta::TypeInfo& type) {
    const std::string_view full = type.FullName();
    const std::string_view shortName = type.ShortName();
    if (full.size() == shortName.size()) return {};
    return full.substr(0, full.find("::"));
}

std::vector<const meta::TypeInfo*> FindTypes(std::string_view name,
                                             const meta::Registry& registry) {
    return FirstOfEachModule(name, registry, [](const meta::TypeInfo&) { return true; });
}

std::vector<const meta::TypeInfo*> FindTypes(std::string_view name, std::type_index base,
                                             const meta::Registry& registry) {
    return FirstOfEachModule(name, registry, [base](const meta::TypeInfo& type) {
        return type.Type() != base && type.Is(base);
    });
}

}  // namespace foundation::ReflectionUtils

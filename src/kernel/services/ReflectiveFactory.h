#pragma once
// Makes a provider of the service interface T without naming its class in code: among the
// registered types whose recorded interfaces include one of T's simple name (directly or through
// their recorded bases), in registration order, it picks one by class name or takes the first
// that can be made. Only registered types are ever made, so a name read from data cannot pick an
// arbitrary class. Arguments select a constructor by their run-time types among those recorded in
// the registry (TypeBuilder::Constructor); no arguments also take the default constructor.
#include <any>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/World.h"
#include "kernel/services/ServiceRef.h"
#include "meta/Registry.h"
#include "meta/RuntimeTypeName.h"

namespace kernel {

template <class T>
class ReflectiveFactory {
    static_assert(std::is_abstract_v<T>, "ReflectiveFactory works on interfaces only");

public:
    using Parameters = std::vector<std::any>;

    // The implementing types in `registry`, looked up on each call so that every registry, and
    // every type registered since, counts.
    static std::vector<const meta::TypeInfo*> Implementors(
        const meta::Registry& registry = meta::Registry::Global()) {
        return Find(registry);
    }

    // The implementor of that simple class name, made from the parameters; null when none has the
    // name (no other one is tried), when it has no constructor for them, or when what it makes is
    // no T.
    static std::shared_ptr<T> CreateProvider(
        std::string_view className, const Parameters& parameters = {},
        const meta::Registry& registry = meta::Registry::Global()) {
        for (const meta::TypeInfo* type : Implementors(registry)) {
            if (type->ShortName() == className)
                return type->template CreateSharedWith<T>(parameters);
        }
        return nullptr;
    }

    // The first implementor that can be made from the parameters and is a T.
    static std::shared_ptr<T> CreateProvider(
        const Parameters& parameters = {},
        const meta::Registry& registry = meta::Registry::Global()) {
        for (const meta::TypeInfo* type : Implementors(registry)) {
            if (auto provider = type->template CreateSharedWith<T>(parameters)) return provider;
        }
        return nullptr;
    }

    // That registered class made from the parameters; null when it has no constructor for them or
    // what it makes is no T.
    static std::shared_ptr<T> CreateProvider(
        std::type_index implementor, const Parameters& parameters,
        const meta::Registry& registry = meta::Registry::Global()) {
        const meta::TypeInfo* type = registry.Find(implementor);
        return type ? type->template CreateSharedWith<T>(parameters) : nullptr;
    }

    // A live scene object's T when there is one (watched: it reads empty once the world frees
    // it), else CreateProvider() (owned by the handle).
    static ServiceRef<T> FindProvider(const meta::Registry& registry = meta::Registry::Global()) {
        if (T* live = eng::World::Current().FindObjectOfType<T>())
            return ServiceRef<T>::Watch(live);
        return CreateProvider(Parameters{}, registry);
    }

private:
    static std::string NameOf(const meta::Registry& registry, std::type_index type) {
        const meta::TypeInfo* info = registry.Find(type);
        return info ? info->ShortName() : meta::RuntimeShortName(type);
    }
    // Whether a recorded base or interface of `type`, or one of theirs, has T's simple name.
    static bool HasInterfaceNamed(const meta::Registry& registry, const meta::TypeInfo& type,
                                  const std::string& name, int depth) {
        for (std::type_index target : type.RecordedTargets()) {
            if (NameOf(registry, target) == name) return true;
            const meta::TypeInfo* base = registry.Find(target);
            if (base && depth < 32 && HasInterfaceNamed(registry, *base, name, depth + 1))
                return true;
        }
        return false;
    }
    static std::vector<const meta::TypeInfo*> Find(const meta::Registry& registry) {
        const std::string name(meta::ShortTypeName(meta::FullTypeName<T>()));
        std::vector<const meta::TypeInfo*> found;
        for (const meta::TypeInfo* type : registry.Types()) {
            if (type->Type() != typeid(T) && HasInterfaceNamed(registry, *type, name, 0))
                found.push_back(type);
        }
        return found;
    }
};

}  // namespace kernel

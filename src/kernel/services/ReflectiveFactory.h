#pragma once
// Makes a provider of the service interface T without naming its class in code: among the
// registered types whose recorded interfaces include one of T's simple name (directly or through
// their recorded bases), in registration order, it picks one by class name or takes the first
// that can be made. Only registered types are ever made, so a name read from data cannot pick an
// arbitrary class. Providers are made with their default constructor; the registry records no
// other constructors.
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/World.h"
#include "meta/Registry.h"
#include "meta/RuntimeTypeName.h"

namespace kernel {

template <class T>
class ReflectiveFactory {
    static_assert(std::is_abstract_v<T>, "ReflectiveFactory works on interfaces only");

public:
    // The implementing types, found on first use and kept.
    static const std::vector<const meta::TypeInfo*>& Implementors(const meta::Registry& registry = meta::Registry::Global()) {
        static const std::vector<const meta::TypeInfo*> implementors = Find(registry);
        return implementors;
    }

    // The implementor of that simple class name, made; null when none has the name (no other one
    // is tried) or when what it makes is no T.
    static std::shared_ptr<T> CreateProvider(std::string_view className) {
        for (const meta::TypeInfo* type : Implementors()) {
            if (type->ShortName() == className) return type->template CreateShared<T>();
        }
        return nullptr;
    }

    // The first implementor that can be made and is a T.
    static std::shared_ptr<T> CreateProvider() {
        for (const meta::TypeInfo* type : Implementors()) {
            if (auto provider = type->template CreateShared<T>()) return provider;
        }
        return nullptr;
    }

    // A live scene object's T when there is one (not owned), else CreateProvider().
    static std::shared_ptr<T> FindProvider() {
        if (T* live = eng::World::Current().FindObjectOfType<T>()) return std::shared_ptr<T>(std::shared_ptr<void>(), live);
        return CreateProvider();
    }

private:
    static std::string NameOf(const meta::Registry& registry, std::type_index type) {
        const meta::TypeInfo* info = registry.Find(type);
        return info ? info->ShortName() : meta::RuntimeShortName(type);
    }
    // Whether a recorded base or interface of `type`, or one of theirs, has T's simple name.
    static bool HasInterfaceNamed(const meta::Registry& registry, const meta::TypeInfo& type, const std::string& name, int depth) {
        for (std::type_index target : type.RecordedTargets()) {
            if (NameOf(registry, target) == name) return true;
            const meta::TypeInfo* base = registry.Find(target);
            if (base && depth < 32 && HasInterfaceNamed(registry, *base, name, depth + 1)) return true;
        }
        return false;
    }
    static std::vector<const meta::TypeInfo*> Find(const meta::Registry& registry) {
        const std::string name(meta::ShortTypeName(meta::FullTypeName<T>()));
        std::vector<const meta::TypeInfo*> found;
        for (const meta::TypeInfo* type : registry.Types()) {
            if (type->Type() != typeid(T) && HasInterfaceNamed(registry, *type, name, 0)) found.push_back(type);
        }
        return found;
    }
};

}  // namespace kernel

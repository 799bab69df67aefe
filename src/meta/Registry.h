#pragma once
// The type registry: every component, record and injectable class is registered explicitly, one
// registration function per library (RegisterEngine(meta::Registry&) and so on), which first
// calls those of the libraries it stands on, so the program and each test binary call only the
// top one they need on Registry::Global(); tests may fill a local Registry instead.
// Types are found by std::type_index or by name (full, or short when that is unambiguous).
// Registration happens at start-up on the main thread; lookups never change the registry.
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "meta/TypeInfo.h"
#include "meta/TypeName.h"

namespace meta {

template <class T>
class TypeBuilder;  // meta/TypeBuilder.h, which a file that registers types includes

class Registry {
public:
    Registry() = default;
    Registry(const Registry&) = delete;
    Registry& operator=(const Registry&) = delete;

    // The process-wide registry that the program and the test binaries fill.
    static Registry& Global();

    // Registers T under the compiler's qualified name, or reopens its entry (registering twice
    // is harmless). Factory, fields, injection points and PostConstruct are picked up from the
    // type itself; base, interfaces and methods are added on the builder.
    template <class T>
    TypeBuilder<T> Type() {
        return Open<T>(std::string(FullTypeName<T>()), false);
    }
    // The same under a chosen full name; a type may not change its name.
    template <class T>
    TypeBuilder<T> Type(std::string fullName) {
        return Open<T>(std::move(fullName), true);
    }

    const TypeInfo* Find(std::type_index type) const;
    template <class T>
    const TypeInfo* Find() const {
        return Find(typeid(T));
    }
    // By full name, else by short name when exactly one registered type has it.
    const TypeInfo* FindByName(std::string_view name) const;
    // Every registered type, in the order of registration.
    const std::vector<const TypeInfo*>& Types() const { return order_; }
    // The registered types other than `target` itself that are a `target` (TypeInfo::Is), in the
    // order of registration. Worked out once per target and kept until a type, base or interface
    // is registered, so that a lookup by interface does not walk every type each time.
    const std::vector<const TypeInfo*>& Implementers(std::type_index target) const;

    // True the first time `library` asks on this registry. A layer's registration calls the
    // registrations of the layers it stands on, so one that several layers stand on runs once.
    bool FirstRegistration(std::string_view library);

    // Calls a method by name on an object of a registered dynamic type.
    template <class T>
    CallResult Call(T& object, std::string_view method, const Arg& arg = {}) const;

private:
    template <class T>
    friend class TypeBuilder;

    template <class T>
    TypeBuilder<T> Open(std::string fullName, bool nameGiven);
    // A type, base or interface was recorded: the implementers found so far may be incomplete.
    void Changed() const;
    TypeInfo& Add(std::type_index type, std::string fullName, bool nameGiven, bool& added);

    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const {
            return std::hash<std::string_view>{}(s);
        }
    };
    using NameMap = std::unordered_map<std::string, const TypeInfo*, NameHash, std::equal_to<>>;

    std::unordered_map<std::type_index, std::unique_ptr<TypeInfo>> types_;
    NameMap fullNames_;
    NameMap shortNames_;  // null value: the short name is ambiguous
    std::vector<const TypeInfo*> order_;
    std::vector<std::string> libraries_;
    mutable std::mutex implementersMutex_;
    mutable std::unordered_map<std::type_index, std::vector<const TypeInfo*>> implementers_;
};

template <class T>
CallResult Registry::Call(T& object, std::string_view method, const Arg& arg) const {
    void* self = &object;
    if constexpr (std::is_polymorphic_v<T>) self = dynamic_cast<void*>(&object);
    const TypeInfo* info = Find(typeid(object));
    return info ? info->Call(self, method, arg) : CallResult::NoType;
}

}  // namespace meta

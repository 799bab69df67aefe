#pragma once
// Everything the registry knows about one type: its names, its recorded base and interfaces
// (with the pointer adjustments to reach them), a factory, its fields, its injection points and
// its methods by name. Object pointers passed in are pointers to this exact type (the most-derived
// object), as Registry::Call and the typed helpers below arrange.
#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "meta/Arg.h"
#include "meta/InjectVisitor.h"
#include "meta/JsonFwd.h"
#include "meta/ReadContext.h"

namespace meta {

class Registry;
template <class T>
class TypeBuilder;

class TypeInfo {
public:
    TypeInfo(const Registry& registry, std::type_index type, std::string fullName);
    TypeInfo(const TypeInfo&) = delete;
    TypeInfo& operator=(const TypeInfo&) = delete;

    const std::string& FullName() const { return fullName_; }
    const std::string& ShortName() const { return shortName_; }
    std::type_index Type() const { return type_; }
    // The recorded base class, when it is registered too.
    const TypeInfo* Base() const;

    // Whether an instance can be used as target: the type itself, or a recorded base or
    // interface, directly or through the registered bases and interfaces of those.
    bool Is(std::type_index target) const;
    // The bases and interfaces recorded for this type itself, in the order they were recorded.
    std::vector<std::type_index> RecordedTargets() const;
    // self adjusted to target, or null when no recorded path leads there.
    void* CastTo(void* self, std::type_index target) const;

    bool CanCreate() const { return create_ != nullptr; }
    // A new default-constructed instance, to be given back to Delete; null when !CanCreate().
    void* New() const { return create_ ? create_() : nullptr; }
    void Delete(void* self) const { destroy_(self); }
    // A new instance owned by a shared pointer to the most-derived object, then viewed as B
    // (void: no view). Null when it cannot be created or is not a B.
    template <class B = void>
    std::shared_ptr<B> CreateShared() const;
    // A new instance from the recorded constructor whose parameter types are exactly the run-time
    // types of `args`, in order (no arguments: also the default constructor), then viewed as B;
    // null when no constructor takes them or it is not a B.
    template <class B = void>
    std::shared_ptr<B> CreateSharedWith(const std::vector<std::any>& args) const;
    // The same with unique ownership through B; null when B is a base without a virtual
    // destructor, through which the object could not be deleted.
    template <class B>
    std::unique_ptr<B> Create() const;

    bool HasFields() const { return readFields_ != nullptr; }
    void ReadFields(void* self, const Json& json, ReadContext& context) const;
    Json WriteFields(const void* self) const;

    bool HasInject() const { return inject_ != nullptr; }
    void Inject(void* self, InjectVisitor& visitor) const;
    bool HasPostConstruct() const { return postConstruct_ != nullptr; }
    void PostConstruct(void* self) const;

    // Methods by name, this type's first, then its base's.
    bool HasMethod(std::string_view name) const;
    CallResult Call(void* self, std::string_view name, const Arg& arg = {}) const;

private:
    template <class T>
    friend class TypeBuilder;

    struct Cast {
        std::type_index target;
        void* (*apply)(void*);
        // The target's entry once the registry has it (entries are never removed).
        mutable const TypeInfo* found = nullptr;
    };
    struct Method {
        std::function<CallResult(void*, const Arg&)> invoke;
    };
    struct Constructor {
        std::vector<std::type_index> params;
        void* (*make)(const std::vector<std::any>&);
    };
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const {
            return std::hash<std::string_view>{}(s);
        }
    };
    struct Found {
        const TypeInfo* owner;
        const Method* method;
    };

    bool FindCast(void* self, std::type_index target, void*& out) const;
    void* NewWith(const std::vector<std::any>& args) const;
    template <class B>
    std::shared_ptr<B> Share(void* self) const;
    std::optional<Found> FindMethod(std::string_view name) const;

    const Registry& registry_;
    std::type_index type_;
    std::string fullName_;
    std::string shortName_;
    std::optional<std::type_index> base_;
    std::vector<Cast> casts_;
    void* (*create_)() = nullptr;
    void (*destroy_)(void*) = nullptr;
    void (*readFields_)(void*, const Json&, ReadContext&) = nullptr;
    Json (*writeFields_)(const void*) = nullptr;
    void (*inject_)(void*, InjectVisitor&) = nullptr;
    void (*postConstruct_)(void*) = nullptr;
    std::unordered_map<std::string, Method, NameHash, std::equal_to<>> methods_;
    std::vector<Constructor> constructors_;
};

template <class B>
std::shared_ptr<B> TypeInfo::CreateShared() const {
    return Share<B>(New());
}

template <class B>
std::shared_ptr<B> TypeInfo::CreateSharedWith(const std::vector<std::any>& args) const {
    return Share<B>(NewWith(args));
}

template <class B>
std::shared_ptr<B> TypeInfo::Share(void* self) const {
    if (!self) return nullptr;
    std::shared_ptr<void> owner(self, destroy_);
    if constexpr (std::is_void_v<B>) {
        return owner;
    } else {
        void* view = CastTo(self, typeid(B));
        if (!view) return nullptr;
        return std::shared_ptr<B>(std::move(owner), static_cast<B*>(view));
    }
}

template <class B>
std::unique_ptr<B> TypeInfo::Create() const {
    if (!std::has_virtual_destructor_v<B> && type_ != typeid(B)) return nullptr;
    void* self = New();
    if (!self) return nullptr;
    void* view = CastTo(self, typeid(B));
    if (!view) {
        Delete(self);
        return nullptr;
    }
    return std::unique_ptr<B>(static_cast<B*>(view));
}

}  // namespace meta

#pragma once
// Fills one type's entry in the registry: Registry::Type<T>() returns it, and the chained calls
// record what the type itself cannot tell:
//   registry.Type<Jumper>().Base<Behaviour>().Implements<IJumper>().Method("Jump", &Jumper::Jump);
#include <functional>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>

#include "meta/Json.h"
#include "meta/Registry.h"
#include "meta/TypeInfo.h"

namespace meta {

template <class T>
concept HasInject = requires(T& t, InjectVisitor& visitor) {
    t.Inject(visitor);
};

template <class T>
concept HasPostConstruct = requires(T& t) {
    t.PostConstruct();
};

namespace detail {
template <class F>
struct MethodParams;
template <class R, class C, class... A>
struct MethodParams<R (C::*)(A...)> {
    using Args = std::tuple<std::remove_cvref_t<A>...>;
};
template <class R, class C, class... A>
struct MethodParams<R (C::*)(A...) const> : MethodParams<R (C::*)(A...)> {};
template <class R, class C, class... A>
struct MethodParams<R (C::*)(A...) noexcept> : MethodParams<R (C::*)(A...)> {};
template <class R, class C, class... A>
struct MethodParams<R (C::*)(A...) const noexcept> : MethodParams<R (C::*)(A...)> {};
}  // namespace detail

template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& info) : info_(info) {}

    // The one base class whose methods T inherits by name (and a cast target).
    template <class B>
    TypeBuilder& Base() {
        static_assert(std::is_base_of_v<B, T> && !std::is_same_v<B, T>);
        info_.base_ = typeid(B);
        AddCast<B>();
        return *this;
    }

    // Interfaces (or further bases) that an instance can be used as.
    template <class... I>
    TypeBuilder& Implements() {
        static_assert((std::is_base_of_v<I, T> && ...));
        (AddCast<I>(), ...);
        return *this;
    }

    // A member function with no parameter or one plain one (bool, int, float, double,
    // std::string, by value or const reference) or one class taken from an in-process value
    // (meta::InProcess); its result is dropped. A later one of the same
    // name replaces it.
    template <class F>
    TypeBuilder& Method(const std::string& name, F method) {
        using Args = typename detail::MethodParams<F>::Args;
        static_assert(std::tuple_size_v<Args> <= 1, "a method by name takes at most one argument");
        TypeInfo::Method entry;
        if constexpr (std::tuple_size_v<Args> == 0) {
            entry.invoke = [method](void* self, const Arg&) {
                std::invoke(method, *static_cast<T*>(self));
                return CallResult::Called;
            };
        } else {
            using P = std::tuple_element_t<0, Args>;
            static_assert(MethodArg<P>,
                          "a method by name takes bool, int, float, double, string or a class "
                          "passed in process");
            entry.invoke = [method](void* self, const Arg& arg) {
                if constexpr (PlainArg<P>) {
                    auto value = ArgAs<P>(arg);
                    if (!value) return CallResult::BadArgument;
                    std::invoke(method, *static_cast<T*>(self), *value);
                } else {
                    const P* value = InProcessAs<P>(arg);
                    if (!value) return CallResult::BadArgument;
                    std::invoke(method, *static_cast<T*>(self), *value);
                }
                return CallResult::Called;
            };
        }
        info_.methods_.insert_or_assign(name, std::move(entry));
        return *this;
    }

    // A public constructor with these parameter types, recorded so that arguments of those
    // run-time types can select it (TypeInfo::CreateSharedWith).
    template <class... P>
    TypeBuilder& Constructor() {
        static_assert(std::is_constructible_v<T, const P&...> && !std::is_abstract_v<T>);
        info_.constructors_.push_back(
            {{typeid(P)...}, [](const std::vector<std::any>& args) -> void* {
                 return Construct<P...>(args, std::index_sequence_for<P...>{});
             }});
        info_.destroy_ = [](void* self) { delete static_cast<T*>(self); };
        return *this;
    }

    const TypeInfo& Info() const { return info_; }

private:
    friend class Registry;

    // What the type tells by itself, recorded when it is first registered.
    void Detect() {
        if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>) {
            info_.create_ = []() -> void* { return new T(); };
            info_.destroy_ = [](void* self) { delete static_cast<T*>(self); };
        }
        if constexpr (HasFields<T>) {
            info_.readFields_ = [](void* self, const Json& json, ReadContext& context) {
                meta::ReadFields(json, *static_cast<T*>(self), context);
            };
            info_.writeFields_ = [](const void* self) {
                return meta::WriteFields(*static_cast<const T*>(self));
            };
        }
        if constexpr (HasInject<T>) {
            info_.inject_ = [](void* self, InjectVisitor& visitor) {
                static_cast<T*>(self)->Inject(visitor);
            };
        }
        if constexpr (HasPostConstruct<T>) {
            info_.postConstruct_ = [](void* self) { static_cast<T*>(self)->PostConstruct(); };
        }
    }

    template <class... P, std::size_t... I>
    static void* Construct(const std::vector<std::any>& args, std::index_sequence<I...>) {
        return new T(std::any_cast<const P&>(args[I])...);
    }

    template <class B>
    void AddCast() {
        for (const auto& cast : info_.casts_) {
            if (cast.target == typeid(B)) return;
        }
        info_.casts_.push_back({typeid(B), [](void* self) -> void* {
                                    return static_cast<B*>(static_cast<T*>(self));
                                }});
        info_.registry_.Changed();
    }

    TypeInfo& info_;
};

template <class T>
TypeBuilder<T> Registry::Open(std::string fullName, bool nameGiven) {
    bool added = false;
    TypeInfo& info = Add(typeid(T), std::move(fullName), nameGiven, added);
    TypeBuilder<T> builder(info);
    if (added) builder.Detect();
    return builder;
}

}  // namespace meta

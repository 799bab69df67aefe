#pragma once
// The one argument of a method called by name (engine messages, animation events, recogniser
// results): nothing, one plain value, or one in-process value of any copyable class.
#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <variant>

namespace meta {

// A value that never leaves the process (a recogniser's result on its way to a component): held
// shared and read-only, and read back only as the very type it was made from.
class InProcess {
public:
    template <class T>
    static InProcess Of(T value) {
        InProcess held;
        held.value_ = std::make_shared<const T>(std::move(value));
        held.type_ = &typeid(T);
        return held;
    }
    // The value when it is a T, else null.
    template <class T>
    const T* Get() const {
        return type_ && *type_ == typeid(T) ? static_cast<const T*>(value_.get()) : nullptr;
    }

private:
    std::shared_ptr<const void> value_;
    const std::type_info* type_ = nullptr;
};

using Arg = std::variant<std::monostate, bool, int, float, double, std::string, InProcess>;

enum class CallResult {
    Called,
    NoType,       // the object's dynamic type is not registered
    NoMethod,     // neither the type nor a recorded base has a method of that name
    BadArgument,  // the method takes an argument the given one does not convert to
};

template <class P>
concept PlainArg = std::is_same_v<P, bool> || std::is_same_v<P, int> || std::is_same_v<P, float> ||
    std::is_same_v<P, double> || std::is_same_v<P, std::string>;

// A class parameter that a method by name takes from an in-process value of its own type.
template <class P>
concept InProcessArg = std::is_class_v<P> && !PlainArg<P> && !std::is_same_v<P, InProcess> &&
                       std::is_copy_constructible_v<P>;

template <class P>
concept MethodArg = PlainArg<P> || InProcessArg<P>;

// The in-process value as P, or null when the argument holds something else.
template <InProcessArg P>
const P* InProcessAs(const Arg& arg) {
    const InProcess* held = std::get_if<InProcess>(&arg);
    return held ? held->Get<P>() : nullptr;
}

// The argument as P: exact kinds always; numbers convert among themselves (to int only when
// whole); nothing else converts.
template <PlainArg P>
std::optional<P> ArgAs(const Arg& arg) {
    if (const P* exact = std::get_if<P>(&arg)) return *exact;
    if constexpr (std::is_arithmetic_v<P> && !std::is_same_v<P, bool>) {
        return std::visit(
            [](const auto& v) -> std::optional<P> {
                using V = std::decay_t<decltype(v)>;
                if constexpr (std::is_arithmetic_v<V> && !std::is_same_v<V, bool>) {
                    if constexpr (std::is_integral_v<P> && std::is_floating_point_v<V>) {
                        using Limits = std::numeric_limits<P>;
                        const bool whole = v >= static_cast<V>(Limits::min()) &&
                                           v <= static_cast<V>(Limits::max()) && std::trunc(v) == v;
                        if (!whole) return std::nullopt;
                    }
                    return static_cast<P>(v);
                }
                return std::nullopt;
            },
            arg);
    }
    return std::nullopt;
}

}  // namespace meta

#pragma once
// The one argument of a method called by name (engine messages, animation events, recogniser
// results): nothing or one plain value.
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <type_traits>
#include <variant>

namespace meta {

using Arg = std::variant<std::monostate, bool, int, float, double, std::string>;

enum class CallResult {
    Called,
    NoType,       // the object's dynamic type is not registered
    NoMethod,     // neither the type nor a recorded base has a method of that name
    BadArgument,  // the method takes an argument the given one does not convert to
};

template <class P>
concept PlainArg = std::is_same_v<P, bool> || std::is_same_v<P, int> || std::is_same_v<P, float> ||
    std::is_same_v<P, double> || std::is_same_v<P, std::string>;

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

#pragma once
// The JSON mappings of booleans, numbers, enumerations (as their numbers), strings, raw JSON,
// vectors, maps and optionals, and ReadJson/WriteJson over every mapping. Only meta/Json.h
// includes this header; records are in Json.h.
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "meta/JsonKeys.h"
#include "meta/JsonTraits.h"
#include "meta/ReadContext.h"

namespace meta {

template <class T>
concept ReadsNull = requires {
    requires JsonTraits<T>::kReadsNull;
};

template <class T>
void ReadJson(const Json& json, T& value, ReadContext& context) {
    if constexpr (!ReadsNull<T>) {
        if (json.is_null()) return;
    }
    JsonTraits<T>::Read(json, value, context);
}

template <class T>
Json WriteJson(const T& value) {
    return JsonTraits<T>::Write(value);
}

namespace detail {
// A float widened through its shortest decimal form, so that 0.1f is written as 0.1.
double WidenFloat(float value);

template <class T>
void ReadInteger(const Json& json, T& value, ReadContext& context) {
    using Limits = std::numeric_limits<T>;
    if (json.is_number_unsigned()) {
        const auto n = json.get<std::uint64_t>();
        if (n > static_cast<std::uint64_t>(Limits::max()))
            return context.Error("number out of range");
        value = static_cast<T>(n);
    } else if (json.is_number_integer()) {
        const auto n = json.get<std::int64_t>();
        if (n < static_cast<std::int64_t>(Limits::min()) ||
            (n > 0 && static_cast<std::uint64_t>(n) > static_cast<std::uint64_t>(Limits::max()))) {
            return context.Error("number out of range");
        }
        value = static_cast<T>(n);
    } else if (json.is_number_float()) {
        const double d = json.get<double>();
        if (d != std::trunc(d)) return context.Error("expected a whole number");
        // The limits themselves do not convert exactly (the largest u64 rounds up to 2^64), so
        // the range is [min, 2^digits), both ends exact as doubles.
        if (!(d >= static_cast<double>(Limits::min()) && d < std::ldexp(1.0, Limits::digits))) {
            return context.Error("number out of range");
        }
        value = static_cast<T>(d);
    } else {
        context.Error("expected a number");
    }
}
}  // namespace detail

template <>
struct JsonTraits<bool> {
    static void Read(const Json& json, bool& value, ReadContext& context) {
        if (!json.is_boolean()) return context.Error("expected true or false");
        value = json.get<bool>();
    }
    static Json Write(bool value) { return value; }
};

template <class T>
requires(std::is_integral_v<T> && !std::is_same_v<T, bool>) struct JsonTraits<T> {
    static void Read(const Json& json, T& value, ReadContext& context) {
        detail::ReadInteger(json, value, context);
    }
    static Json Write(T value) { return value; }
};

template <class T>
requires std::is_enum_v<T>
struct JsonTraits<T> {
    using Number = std::underlying_type_t<T>;
    static void Read(const Json& json, T& value, ReadContext& context) {
        auto number = static_cast<Number>(value);
        detail::ReadInteger(json, number, context);
        value = static_cast<T>(number);
    }
    static Json Write(T value) { return static_cast<Number>(value); }
};

template <class T>
requires std::is_floating_point_v<T>
struct JsonTraits<T> {
    static void Read(const Json& json, T& value, ReadContext& context) {
        if (!json.is_number()) return context.Error("expected a number");
        const double d = json.get<double>();
        // A finite number beyond the type would become an infinity, which JSON cannot hold.
        if (!std::isfinite(d) ||
            std::fabs(d) > static_cast<double>(std::numeric_limits<T>::max())) {
            return context.Error("number out of range");
        }
        value = static_cast<T>(d);
    }
    static Json Write(T value) {
        if constexpr (std::is_same_v<T, float>) return detail::WidenFloat(value);
        return static_cast<double>(value);
    }
};

template <>
struct JsonTraits<std::string> {
    static void Read(const Json& json, std::string& value, ReadContext& context) {
        if (!json.is_string()) return context.Error("expected a string");
        value = json.get<std::string>();
    }
    static Json Write(const std::string& value) { return value; }
};

template <>
struct JsonTraits<Json> {
    static constexpr bool kReadsNull = true;
    static void Read(const Json& json, Json& value, ReadContext&) { value = json; }
    static Json Write(const Json& value) { return value; }
};

template <class T>
struct JsonTraits<std::optional<T>> {
    static constexpr bool kReadsNull = true;
    static void Read(const Json& json, std::optional<T>& value, ReadContext& context) {
        if (json.is_null()) return value.reset();
        T item{};
        ReadJson(json, item, context);
        value = std::move(item);
    }
    static Json Write(const std::optional<T>& value) {
        return value ? WriteJson(*value) : Json(nullptr);
    }
};

template <class T, class A>
struct JsonTraits<std::vector<T, A>> {
    static void Read(const Json& json, std::vector<T, A>& value, ReadContext& context) {
        if (!json.is_array()) return context.Error("expected an array");
        value.clear();
        value.reserve(json.size());
        for (std::size_t i = 0; i < json.size(); ++i) {
            ReadContext::Segment segment(context, i);
            T item{};
            ReadJson(json[i], item, context);
            value.push_back(std::move(item));
        }
    }
    static Json Write(const std::vector<T, A>& value) {
        Json out = Json::array();
        for (const auto& item : value) out.push_back(WriteJson(static_cast<const T&>(item)));
        return out;
    }
};

// Maps with text, integer or enumeration keys; JSON object keys are always text.
namespace detail {
template <class M>
struct MapTraits {
    using Key = typename M::key_type;
    using Value = typename M::mapped_type;
    static void Read(const Json& json, M& value, ReadContext& context) {
        if (!json.is_object()) return context.Error("expected an object");
        value.clear();
        for (auto it = json.begin(); it != json.end(); ++it) {
            ReadContext::Segment segment(context, it.key());
            Key key{};
            if (const char* error = KeyFromJson(it.key(), key)) {
                context.Error(error);
                continue;
            }
            Value item{};
            ReadJson(it.value(), item, context);
            value.insert_or_assign(std::move(key), std::move(item));
        }
    }
    static Json Write(const M& value) {
        Json out = Json::object();
        for (const auto& [key, item] : value) out[KeyToJson(key)] = WriteJson(item);
        return out;
    }
};
}  // namespace detail

template <detail::MapKey K, class V, class C, class A>
struct JsonTraits<std::map<K, V, C, A>> : detail::MapTraits<std::map<K, V, C, A>> {};

template <detail::MapKey K, class V, class H, class E, class A>
struct JsonTraits<std::unordered_map<K, V, H, E, A>>
    : detail::MapTraits<std::unordered_map<K, V, H, E, A>> {};

}  // namespace meta

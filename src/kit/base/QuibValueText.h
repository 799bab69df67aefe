#pragma once
// What the kit's value types share: the text form of a held value (as their ToString texts print
// it), the type's own equality (exact, with two NaNs equal; assets by identity) and whether a
// type can hold "nothing".
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>

#include "engine/Asset.h"
#include "engine/Geometry.h"
#include "engine/Math.h"
#include "foundation/extensions/TextForm.h"
#include "kit/base/QuibEnumNames.h"

namespace kit {

template <class T>
struct IsNullableValue : std::false_type {};
template <class T>
struct IsNullableValue<std::shared_ptr<T>> : std::true_type {};
template <class T>
struct IsNullableValue<std::optional<T>> : std::true_type {};
template <class T>
inline constexpr bool kIsNullableValue = IsNullableValue<T>::value;

// A nullable value that holds nothing.
template <class T>
bool IsNullValue(const T& value) {
    if constexpr (kIsNullableValue<T>) {
        return !value;
    } else {
        (void)value;
        return false;
    }
}

inline bool SameValue(float a, float b) { return a == b || (std::isnan(a) && std::isnan(b)); }
inline bool SameValue(eng::Vector2 a, eng::Vector2 b) {
    return SameValue(a.x, b.x) && SameValue(a.y, b.y);
}
inline bool SameValue(eng::Vector3 a, eng::Vector3 b) {
    return SameValue(a.x, b.x) && SameValue(a.y, b.y) && SameValue(a.z, b.z);
}
inline bool SameValue(eng::Rect a, eng::Rect b) {
    return SameValue(a.x, b.x) && SameValue(a.y, b.y) && SameValue(a.width, b.width) &&
           SameValue(a.height, b.height);
}
inline bool SameValue(eng::Color a, eng::Color b) {
    return SameValue(a.r, b.r) && SameValue(a.g, b.g) && SameValue(a.b, b.b) && SameValue(a.a, b.a);
}
// Values with an equality of their own (numbers, enumerations, texts, assets by identity); a
// type with a SameValue overload of its own is found by argument lookup first.
template <class T>
requires requires(const T& a, const T& b) { a == b; }
bool SameValue(const T& a, const T& b) { return a == b; }

// Numbers, enumerations (by member name when they have a name table), texts and values with a
// ToString of their own.
template <class T>
requires(!std::is_floating_point_v<T>) std::string ValueText(const T& value);

inline std::string ValueText(float value) { return foundation::ToText(value); }
inline std::string ValueText(eng::Vector2 v) {
    return "(" + ValueText(v.x) + ", " + ValueText(v.y) + ")";
}
inline std::string ValueText(eng::Vector3 v) {
    return "(" + ValueText(v.x) + ", " + ValueText(v.y) + ", " + ValueText(v.z) + ")";
}
inline std::string ValueText(eng::Rect r) {
    return "(x:" + ValueText(r.x) + ", y:" + ValueText(r.y) + ", width:" + ValueText(r.width) +
           ", height:" + ValueText(r.height) + ")";
}
inline std::string ValueText(eng::Color c) {
    return "RGBA(" + ValueText(c.r) + ", " + ValueText(c.g) + ", " + ValueText(c.b) + ", " +
           ValueText(c.a) + ")";
}
// An empty nullable value prints as nothing; an asset by its name.
template <class T>
std::string ValueText(const std::shared_ptr<T>& asset) {
    if (!asset) return "";
    if constexpr (std::is_base_of_v<eng::Asset, T>) {
        return asset->Name();
    } else {
        return ValueText(*asset);
    }
}
template <class T>
std::string ValueText(const std::optional<T>& value) {
    return value ? ValueText(*value) : std::string();
}
template <class T>
requires(!std::is_floating_point_v<T>) std::string ValueText(const T& value) {
    // Enumerations with a name table print their member names.
    if constexpr (requires { QuibEnumNames<T>::kNames; }) {
        const std::string_view name = EnumMemberName(value);
        if (!name.empty()) return std::string(name);
    }
    return foundation::ToText(value);
}

}  // namespace kit

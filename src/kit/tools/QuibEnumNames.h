#pragma once
// The member names of an enumeration, for parsing names back into values. An enumeration that
// is parsed by name specialises the table beside its declaration:
//   template <> struct QuibEnumNames<QuibLanguage> {
//       static constexpr std::array<std::pair<std::string_view, QuibLanguage>, 11> kNames{...};
//   };
#include <optional>
#include <string_view>

namespace kit {

template <class T>
struct QuibEnumNames;  // left undefined: only enumerations with a table parse

// The member named exactly `name` (case-sensitive), or nothing.
template <class T>
std::optional<T> ParseEnumName(std::string_view name) {
    for (const auto& [member, value] : QuibEnumNames<T>::kNames) {
        if (member == name) return value;
    }
    return std::nullopt;
}

// The name of a member; empty for a value without one.
template <class T>
std::string_view EnumMemberName(T value) {
    for (const auto& [member, named] : QuibEnumNames<T>::kNames) {
        if (named == value) return member;
    }
    return {};
}

}  // namespace kit

#pragma once
// The member names of an enumeration, for parsing names back into values. An enumeration that
// is parsed by name specialises the table beside its declaration:
//   template <> struct QuibEnumNames<QuibLanguage> {
//       static constexpr std::array<std::pair<std::string_view, QuibLanguage>, 11> kNames{...};
//   };
#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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

// The text of a set of bit flags: the member's name when one has exactly this value; otherwise
// the names of the largest members that together make it up, smallest first, joined by ", ";
// the number itself when no set of members makes it up.
template <class T>
std::string FlagsName(T value) {
    const std::string_view exact = EnumMemberName(value);
    if (!exact.empty()) return std::string(exact);
    auto rest = static_cast<int64_t>(value);
    const int64_t whole = rest;
    std::vector<std::pair<int64_t, std::string_view>> members;
    for (const auto& [member, named] : QuibEnumNames<T>::kNames) {
        if (static_cast<int64_t>(named) != 0)
            members.emplace_back(static_cast<int64_t>(named), member);
    }
    std::sort(members.begin(), members.end());
    std::vector<std::string_view> taken;
    for (auto it = members.rbegin(); it != members.rend() && rest != 0; ++it) {
        if ((rest & it->first) == it->first) {
            taken.push_back(it->second);
            rest &= ~it->first;
        }
    }
    if (rest != 0 || taken.empty()) return std::to_string(whole);
    std::string text;
    for (auto it = taken.rbegin(); it != taken.rend(); ++it) {
        if (!text.empty()) text += ", ";
        text += *it;
    }
    return text;
}

}  // namespace kit

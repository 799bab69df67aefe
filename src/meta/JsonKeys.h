#pragma once
// The keys of maps in JSON: texts, integers or enumerations (as their numbers); JSON object keys
// are always text. Apart from the JSON library, so that a header that maps a map type of its own
// can use them.
#include <charconv>
#include <string>
#include <system_error>
#include <type_traits>

namespace meta::detail {

template <class K>
concept MapKey = std::is_same_v<K, std::string> ||
                 (std::is_integral_v<K> && !std::is_same_v<K, bool>) ||
                 std::is_enum_v<K>;

// A key of the map's own type; an error text when the text is none.
template <class K>
const char* KeyFromJson(const std::string& text, K& key) {
    if constexpr (std::is_same_v<K, std::string>) {
        key = text;
        return nullptr;
    } else if constexpr (std::is_enum_v<K>) {
        std::underlying_type_t<K> n{};
        if (const char* error = KeyFromJson(text, n)) return error;
        key = static_cast<K>(n);
        return nullptr;
    } else {
        const char* end = text.data() + text.size();
        const auto [ptr, ec] = std::from_chars(text.data(), end, key);
        if (ec == std::errc::result_out_of_range) return "key out of range";
        return ec == std::errc() && ptr == end ? nullptr : "bad key";
    }
}

template <class K>
std::string KeyToJson(const K& key) {
    if constexpr (std::is_same_v<K, std::string>) {
        return key;
    } else if constexpr (std::is_enum_v<K>) {
        return std::to_string(static_cast<std::underlying_type_t<K>>(key));
    } else {
        return std::to_string(key);
    }
}

}  // namespace meta::detail

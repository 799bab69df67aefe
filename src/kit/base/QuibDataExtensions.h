#pragma once
// Lookups over the framework's dictionaries for the kit's and the game's records: reads with the
// empty value for a missing key, get-or-add, iteration with a callback, and text-to-enumeration
// parsing. A null dictionary reads as empty and is never created. None of them logs.
#include <charconv>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <type_traits>

#include "foundation/Dictionary.h"
#include "kit/base/QuibEnumNames.h"

namespace kit {

class QuibDataExtensions {
    // What a callback gets of a value: changeable unless the dictionary is const.
    template <class Dict>
    using ValueRef = std::conditional_t<std::is_const_v<Dict>, const typename Dict::mapped_type&,
                                        typename Dict::mapped_type&>;

public:
    // The value under the key; the empty value for a null dictionary or a missing key. Adds
    // nothing.
    template <class Dict, class Q>
    [[nodiscard]] static typename Dict::mapped_type GetValue(const Dict* dictionary, const Q& key) {
        if (!dictionary) return {};
        const auto* found = dictionary->Find(key);
        return found ? *found : typename Dict::mapped_type{};
    }

    // The value under the key; a missing key is added with the empty value first.
    template <class Dict>
    static typename Dict::mapped_type GetOrAddDefaultValue(Dict* dictionary,
                                                           const typename Dict::key_type& key) {
        if (!dictionary) return {};
        if (const auto* found = dictionary->Find(key)) return *found;
        return dictionary->Set(key, typename Dict::mapped_type{});
    }

    // The value under the key; a missing key gets a new object (for shared objects a new one of
    // the pointee type), so two calls for one key give the same object.
    template <class Dict>
    static typename Dict::mapped_type GetOrAddNewValue(Dict* dictionary,
                                                       const typename Dict::key_type& key) {
        if (!dictionary) return {};
        if (const auto* found = dictionary->Find(key)) return *found;
        return dictionary->Set(key, NewValue<typename Dict::mapped_type>());
    }

    // Runs the callback for every entry in the dictionary's order, with the key and value or the
    // value alone; nothing for a null dictionary or an empty callback. The callback must not add
    // or remove entries of the same dictionary.
    template <class Dict>
    static void ForEach(
        Dict* dictionary,
        const std::function<void(const typename Dict::key_type&, ValueRef<Dict>)>& callback) {
        if (!dictionary || !callback) return;
        for (auto& [key, value] : *dictionary) callback(key, value);
    }
    template <class Dict>
    static void ForEach(Dict* dictionary, const std::function<void(ValueRef<Dict>)>& callback) {
        if (!dictionary || !callback) return;
        for (auto& entry : *dictionary) callback(entry.second);
    }

    // Parses a member name (case-sensitive), member names joined by commas (their values combined
    // bit by bit, for flag enumerations) or a decimal number (even one no member has), blanks
    // around each part ignored. Anything else, a number the enumeration cannot hold included,
    // gives false and 0.
    template <class TEnum>
    requires std::is_enum_v<TEnum>
    [[nodiscard]] static bool ToEnum(std::string_view value, TEnum& result) {
        using Number = std::underlying_type_t<TEnum>;
        result = TEnum{};
        std::optional<Number> parsed = ParseNumber<Number>(Trim(value));
        if (!parsed) parsed = ParseNames<TEnum>(value);
        if (!parsed) return false;
        result = static_cast<TEnum>(*parsed);
        return true;
    }

private:
    template <class V>
    static V NewValue() {
        if constexpr (requires { typename V::element_type; }) {
            return std::make_shared<typename V::element_type>();
        } else {
            return V();
        }
    }

    static std::string_view Trim(std::string_view text) {
        constexpr std::string_view kBlanks = " \t\r\n";
        const auto first = text.find_first_not_of(kBlanks);
        if (first == std::string_view::npos) return {};
        return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
    }

    // A decimal number with an optional sign, when it fits the type.
    template <class Number>
    static std::optional<Number> ParseNumber(std::string_view text) {
        if (text.empty()) return std::nullopt;
        const bool plus = text.front() == '+';
        if (plus) text.remove_prefix(1);
        if (plus && (text.empty() || text.front() == '-')) return std::nullopt;
        Number number{};
        const char* end = text.data() + text.size();
        const auto [ptr, ec] = std::from_chars(text.data(), end, number);
        if (ec != std::errc() || ptr != end) return std::nullopt;
        return number;
    }

    template <class TEnum>
    static std::optional<std::underlying_type_t<TEnum>> ParseNames(std::string_view text) {
        using Number = std::underlying_type_t<TEnum>;
        Number combined{};
        for (;;) {
            const auto comma = text.find(',');
            const std::optional<TEnum> member = ParseEnumName<TEnum>(Trim(text.substr(0, comma)));
            if (!member) return std::nullopt;
            combined = static_cast<Number>(combined | static_cast<Number>(*member));
            if (comma == std::string_view::npos) return combined;
            text.remove_prefix(comma + 1);
        }
    }
};

}  // namespace kit

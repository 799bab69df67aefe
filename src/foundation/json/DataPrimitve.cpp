/*
 * Turns the value a primitive holds into text, in two separate forms. Both visit the variant and
 * pick a branch at compile time from the held type: one appends the JSON form and throws for types
 * that have none, the other returns plain text for every type. Integers share one digit writer,
 * while reals go through a different helper in each form, so the same double can read differently
 * in the two.
 */
#include "foundation/json/DataPrimitve.h"

#include <charconv>
#include <cmath>
#include <type_traits>

#include "foundation/extensions/Utf8.h"
#include "foundation/json/DataConvert.h"
#include "foundation/json/DataErrors.h"
#include "foundation/json/NumberText.h"

namespace foundation::json {

namespace {

template <class T>
void AppendInteger(std::string& out, T value) {
    // No integer of up to 64 bits needs more than 20 characters (-9223372036854775808 has 20), so
    // to_chars cannot run out of room and its error code is not looked at.
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    // to_chars writes no terminator, so the end comes from result.ptr.
    out.append(buffer, result.ptr);
}

template <class T>
void AppendReal(std::string& out, T value) {
    // NaN and the infinities have no JSON number form: they are written as strings.
    const bool special = !std::isfinite(value);
    if (special) out += '"';
    numbers::AppendRoundTrip(out, value);
    if (special) out += '"';
}

}  // namespace

DataPrimitve::DataPrimitve(const char* text) {
    // Building a std::string from a null pointer is undefined, so _value is left as
    // std::monostate.
    if (text != nullptr) _value = std::string(text);
}

std::int32_t DataPrimitve::ToInt() const { return ConvertValue<std::int32_t>(_value); }

void DataPrimitve::AppendFormattedString(std::string& out) const {
    std::visit(
        [&out, this](const auto& held) {
            using T = std::decay_t<decltype(held)>;
            if constexpr (std::is_same_v<T, std::string>) {
                out += held;
            } else if constexpr (std::is_same_v<T, double> || std::is_same_v<T, float>) {
                AppendReal(out, held);
            } else if constexpr (std::is_same_v<T, Decimal>) {
                out += held.ToString();
            } else if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool> &&
                                 !std::is_same_v<T, char32_t>) {
                // bool and char32_t are integral types too; the condition keeps them out so that
                // neither is written as a number.
                AppendInteger(out, held);
            } else if constexpr (std::is_same_v<T, char32_t> ||
                                 (std::is_class_v<T> && !std::is_same_v<T, std::monostate>)) {
                // Left for this branch are char32_t, DateTime, DateTimeOffset, Guid, TimeSpan and
                // Uri. Nothing has been appended to out when it throws.
                throw NotImplementedError(std::string("GetFormattedString from value type ") +
                                          TypeNameOf(_value));
            } else {
                throw InvalidOperationError(std::string("a primitive holding ") +
                                            TypeNameOf(_value) + " has no formatted text");
            }
        },
        _value);
}

std::string DataPrimitve::GetFormattedString() const {
    std::string text;
    AppendFormattedString(text);
    return text;
}

std::string DataPrimitve::ToString() const {
    return std::visit(
        [](const auto& held) -> std::string {
            using T = std::decay_t<decltype(held)>;
            if constexpr (std::is_same_v<T, std::monostate>) {
                return {};
            } else if constexpr (std::is_same_v<T, std::string>) {
                return held;
            } else if constexpr (std::is_same_v<T, bool>) {
                return held ? "True" : "False";
            } else if constexpr (std::is_same_v<T, char32_t>) {
                std::string text;
                foundation::utf8::Append(text, held);
                return text;
            } else if constexpr (std::is_floating_point_v<T>) {
                return numbers::FormatGeneral(held);
            } else if constexpr (std::is_integral_v<T>) {
                std::string text;
                // bool and char32_t were taken by earlier branches. A byte holding 65 gives "65",
                // not "A".
                AppendInteger(text, held);
                return text;
            } else {
                return held.ToString();
            }
        },
        _value);
}

}  // namespace foundation::json

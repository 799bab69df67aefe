/*
 * Checks how JSON data nodes convert to plain C++ values and which kind of error each bad input
 * raises. Most cases are rows of one table: a row holds a node and a converter, Attempt runs the
 * converter and turns the exception into an Outcome, and Show turns the value into text so that
 * rows of different target types can share one test. The tests after the table cover text output,
 * the types that accept only their own kind, and the common base of the errors.
 */
#include <gtest/gtest.h>

#include <any>
#include <cmath>
#include <functional>
#include <limits>

#include "JsonTestSupport.h"
#include "foundation/json/DataErrors.h"
#include "foundation/json/DataObject.h"
#include "foundation/json/Decimal.h"

namespace foundation::json {
namespace {

using test::Value;

// Ok, or one value for each kind of exception that Attempt catches.
enum class Outcome { Ok, InvalidCast, Overflow, Format };

// Runs a conversion and reports how it ended, giving its value as text when it succeeded.
template <class F>
std::pair<Outcome, std::string> Attempt(F convert) {
    // Other exceptions are not caught, so they leave the helper and fail the test instead of
    // passing as one of the known kinds.
    try {
        return {Outcome::Ok, convert()};
    } catch (const InvalidCastError&) {
        return {Outcome::InvalidCast, ""};
    } catch (const OverflowError&) {
        return {Outcome::Overflow, ""};
    } catch (const FormatError&) {
        return {Outcome::Format, ""};
    }
}

struct ConvertCase {
    const char* name;
    // May be a null pointer, which the conversions accept and which is not the same as a null
    // node.
    DataElementPtr node;
    std::function<std::string(const DataElementPtr&)> convert;
    Outcome outcome;
    // Compared only when the outcome is Ok; the error rows leave it empty.
    std::string expected;
};

// GoogleTest finds this by argument lookup and prints the row's name. Without it a failure would
// dump the raw bytes of the struct.
void PrintTo(const ConvertCase& c, std::ostream* os) { *os << c.name; }

template <class T>
std::string Show(T value) {
    // The branches have to be chosen at compile time, since std::to_string has no form for
    // Decimal. bool comes first because it would otherwise print as 1 or 0. char32_t is shown as
    // its code number, and NaN is spelled out because its printed form can carry a sign. Other
    // floating values get six decimals, so 12345 shows as 12345.000000.
    if constexpr (std::is_same_v<T, bool>)
        return value ? "true" : "false";
    else if constexpr (std::is_same_v<T, Decimal>)
        return value.ToString();
    else if constexpr (std::is_same_v<T, char32_t>)
        return std::to_string(static_cast<std::uint32_t>(value));
    else if constexpr (std::is_floating_point_v<T>)
        return std::isnan(value) ? "nan" : std::to_string(value);
    else
        return std::to_string(value);
}

// Wraps one conversion function, fixed at compile time, together with Show. The results all have
// the same type whatever the conversion returns, which is what lets them sit in one table.
template <auto Convert>
std::function<std::string(const DataElementPtr&)> As() {
    return [](const DataElementPtr& node) { return Show(Convert(node)); };
}

// Halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2. Text may be padded
// and signed but not fractional, so "1.5" is a format error. A null pointer, a null node, an
// object and a primitive without a value all give 0.
const auto Int32 = As<&DataElement::ToInt32>();
// Stricter than Int32 about missing data: a null pointer and a primitive without a value give
// false, but a null node or an object is an invalid cast. Text ignores case and padding, and
// numbers are true unless zero.
const auto Bool = As<&DataElement::ToBool>();
// Both ends are checked, so 256 and -1 overflow instead of wrapping to 0 and 255. Text is held to
// the same range.
const auto Byte = As<&DataElement::ToByte>();
// The largest int64 is about 9.22e18, so 9.3e18 lies just above it. The largest uint64 must
// overflow too and not turn into -1.
const auto Int64 = As<&DataElement::ToInt64>();
// 18446744073709551615 is the largest value that fits. The next number still parses and overflows
// only when converted.
const auto UInt64 = As<&DataElement::ToUInt64>();
// Gives a code point, not a byte: the two bytes C3 A9 become the single character 233. Integers
// are accepted as codes, while reals and booleans are invalid casts.
const auto Char = As<&DataElement::ToChar>();
// Text may hold group commas and an exponent, so "1,234.5e1" gives 12345. Text too large for a
// double overflows, but text too small quietly becomes 0.
const auto Double = As<&DataElement::ToDouble>();
// 1e39 is beyond the largest float, about 3.4e38. Coming from a double it becomes infinity, but
// the same number as text is an overflow.
const auto Float = As<&DataElement::ToFloat>();
// A double is cut to 15 significant digits, so one third gives fifteen threes and 0.1 stays 0.1.
// Text keeps its trailing zeros, as in -1000.50, but may not use an exponent.
const auto Dec = As<&DataElement::ToDecimal>();

// The JSON parser decides the node's kind here, while Text holds a string node. The difference
// decides the result: 2.5 parsed as a number rounds to an int32, but the text "1.5" is refused.
DataElementPtr Parsed(const char* text) { return DataElement::Parse(text); }
DataElementPtr Text(const char* text) { return Value(std::string(text)); }

class DataConvert : public testing::TestWithParam<ConvertCase> {};

TEST_P(DataConvert, GivesTheValueOrItsErrorKind) {
    const auto& c = GetParam();
    // The conversion runs inside the lambda so that its exception is raised within Attempt's try
    // block.
    const auto [outcome, value] = Attempt([&] { return c.convert(c.node); });
    EXPECT_EQ(outcome, c.outcome);
    if (c.outcome == Outcome::Ok) {
        EXPECT_EQ(value, c.expected);
    }
}

const DataElementPtr kObject = std::make_shared<DataObject>();
// A primitive that was never given a value. It is a third kind of nothing beside the null pointer
// and the null node, and the conversions do not treat the three alike.
const DataElementPtr kEmpty = std::make_shared<DataPrimitve>();

// The row names become the test names, so they have to be unique and use only letters, digits and
// underscores. Numbers are written as JSON text where the parser's choice of kind matters, and
// wrapped directly where JSON has no form for them, as with NaN, dates and characters.
INSTANTIATE_TEST_SUITE_P(
    Table, DataConvert,
    testing::Values(
        ConvertCase{"int32_of_3e9", Parsed("3000000000"), Int32, Outcome::Overflow, ""},
        ConvertCase{"int32_of_2_5", Parsed("2.5"), Int32, Outcome::Ok, "2"},
        ConvertCase{"int32_of_3_5", Parsed("3.5"), Int32, Outcome::Ok, "4"},
        ConvertCase{"int32_of_minus_2_5", Parsed("-2.5"), Int32, Outcome::Ok, "-2"},
        ConvertCase{"int32_of_text", Text("12"), Int32, Outcome::Ok, "12"},
        ConvertCase{"int32_of_padded_text", Text(" +12\t"), Int32, Outcome::Ok, "12"},
        ConvertCase{"int32_of_true", Parsed("true"), Int32, Outcome::Ok, "1"},
        ConvertCase{"int32_of_word", Text("abc"), Int32, Outcome::Format, ""},
        ConvertCase{"int32_of_real_text", Text("1.5"), Int32, Outcome::Format, ""},
        ConvertCase{"int32_of_long_text", Text("99999999999999999999999999999999999"), Int32,
                    Outcome::Overflow, ""},
        ConvertCase{"int32_of_null_node", DataElement::Null(), Int32, Outcome::Ok, "0"},
        ConvertCase{"int32_of_object", kObject, Int32, Outcome::Ok, "0"},
        ConvertCase{"int32_of_nothing", nullptr, Int32, Outcome::Ok, "0"},
        ConvertCase{"int32_of_no_value", kEmpty, Int32, Outcome::Ok, "0"},
        ConvertCase{"int32_of_date", Value(DateTime()), Int32, Outcome::InvalidCast, ""},
        ConvertCase{"int32_of_decimal", Value(*Decimal::Parse("2.5")), Int32, Outcome::Ok, "2"},
        ConvertCase{"int32_of_char", Value(U'A'), Int32, Outcome::Ok, "65"},
        ConvertCase{"int32_of_nan", Value(std::nan("")), Int32, Outcome::Overflow, ""},
        ConvertCase{"bool_of_nothing", nullptr, Bool, Outcome::Ok, "false"},
        ConvertCase{"bool_of_null_node", DataElement::Null(), Bool, Outcome::InvalidCast, ""},
        ConvertCase{"bool_of_object", kObject, Bool, Outcome::InvalidCast, ""},
        ConvertCase{"bool_of_upper_text", Text("TRUE"), Bool, Outcome::Ok, "true"},
        ConvertCase{"bool_of_padded_text", Text(" false "), Bool, Outcome::Ok, "false"},
        ConvertCase{"bool_of_yes", Text("yes"), Bool, Outcome::Format, ""},
        ConvertCase{"bool_of_zero", Parsed("0"), Bool, Outcome::Ok, "false"},
        ConvertCase{"bool_of_two", Parsed("2"), Bool, Outcome::Ok, "true"},
        ConvertCase{"bool_of_real_zero", Parsed("0.0"), Bool, Outcome::Ok, "false"},
        ConvertCase{"bool_of_char", Value(U'x'), Bool, Outcome::InvalidCast, ""},
        ConvertCase{"bool_of_no_value", kEmpty, Bool, Outcome::Ok, "false"},
        ConvertCase{"byte_of_255", Parsed("255"), Byte, Outcome::Ok, "255"},
        ConvertCase{"byte_of_256", Parsed("256"), Byte, Outcome::Overflow, ""},
        ConvertCase{"byte_of_minus_1", Parsed("-1"), Byte, Outcome::Overflow, ""},
        ConvertCase{"byte_of_text_256", Text("256"), Byte, Outcome::Overflow, ""},
        ConvertCase{"int64_of_uint64_max", Parsed("18446744073709551615"), Int64, Outcome::Overflow,
                    ""},
        ConvertCase{"int64_of_big_real", Parsed("9.3e18"), Int64, Outcome::Overflow, ""},
        ConvertCase{"uint64_of_minus_1", Parsed("-1"), UInt64, Outcome::Overflow, ""},
        ConvertCase{"uint64_of_decimal", Parsed("18446744073709551616"), UInt64, Outcome::Overflow,
                    ""},
        ConvertCase{"uint64_of_max", Parsed("18446744073709551615"), UInt64, Outcome::Ok,
                    "18446744073709551615"},
        ConvertCase{"char_of_text", Text("A"), Char, Outcome::Ok, "65"},
        ConvertCase{"char_of_multibyte_text", Text("\xC3\xA9"), Char, Outcome::Ok, "233"},
        ConvertCase{"char_of_two_letters", Text("AB"), Char, Outcome::Format, ""},
        ConvertCase{"char_of_integer", Parsed("66"), Char, Outcome::Ok, "66"},
        ConvertCase{"char_of_real", Parsed("2.0"), Char, Outcome::InvalidCast, ""},
        ConvertCase{"char_of_bool", Parsed("true"), Char, Outcome::InvalidCast, ""},
        ConvertCase{"char_of_negative", Parsed("-1"), Char, Outcome::Overflow, ""},
        ConvertCase{"double_of_grouped_text", Text("1,234.5e1"), Double, Outcome::Ok,
                    "12345.000000"},
        ConvertCase{"double_of_nan_text", Text("NaN"), Double, Outcome::Ok, "nan"},
        ConvertCase{"double_of_huge_text", Text("1e400"), Double, Outcome::Overflow, ""},
        ConvertCase{"double_of_tiny_text", Text("1e-400"), Double, Outcome::Ok, "0.000000"},
        ConvertCase{"double_of_bad_text", Text("1.2.3"), Double, Outcome::Format, ""},
        ConvertCase{"double_of_char", Value(U'1'), Double, Outcome::InvalidCast, ""},
        ConvertCase{"double_of_decimal", Parsed("18446744073709551616"), Double, Outcome::Ok,
                    "18446744073709551616.000000"},
        ConvertCase{"double_of_true", Parsed("true"), Double, Outcome::Ok, "1.000000"},
        ConvertCase{"double_of_guid", Value(Guid()), Double, Outcome::InvalidCast, ""},
        ConvertCase{"float_of_big_double", Parsed("1e39"), Float, Outcome::Ok, "inf"},
        ConvertCase{"float_of_big_text", Text("1e39"), Float, Outcome::Overflow, ""},
        ConvertCase{"decimal_of_tenth", Parsed("0.1"), Dec, Outcome::Ok, "0.1"},
        ConvertCase{"decimal_of_third", Value(1.0 / 3), Dec, Outcome::Ok, "0.333333333333333"},
        ConvertCase{"decimal_of_1e30", Parsed("1e30"), Dec, Outcome::Overflow, ""},
        ConvertCase{"decimal_of_nan", Value(std::nan("")), Dec, Outcome::Overflow, ""},
        ConvertCase{"decimal_of_text", Text(" -1,000.50 "), Dec, Outcome::Ok, "-1000.50"},
        ConvertCase{"decimal_of_exponent_text", Text("1e3"), Dec, Outcome::Format, ""},
        ConvertCase{"decimal_of_int64", Parsed("-9223372036854775808"), Dec, Outcome::Ok,
                    "-9223372036854775808"},
        ConvertCase{"decimal_of_char", Value(U'1'), Dec, Outcome::InvalidCast, ""}),
    [](const testing::TestParamInfo<ConvertCase>& info) { return info.param.name; });

TEST(DataConvertTest, TextOfEveryKindOfNode) {
    // A string on its own comes out without quotes, but inside an array it keeps them, because the
    // array is written as JSON.
    EXPECT_EQ(DataElement::ToText(DataElement::Parse(R"({"s": "x y"})")->Item("s")), "x y");
    EXPECT_EQ(DataElement::ToText(DataElement::Parse(R"({"s": [1, "x"]})")->Item("s")),
              R"([1, "x"])");
    EXPECT_EQ(DataElement::ToText(DataElement::Null()), "");
    EXPECT_EQ(DataElement::ToText(nullptr), "");
    // The word is capitalised here, unlike the JSON literal it was parsed from.
    EXPECT_EQ(DataElement::ToText(DataElement::Parse("true")), "True");
}

TEST(DataConvertTest, DatesSpansGuidsAndUrisTakeOnlyTheirOwnType) {
    const DateTime date(2001, 2, 3);
    // Only a null pointer gives the default date. A null node and a primitive without a value are
    // invalid casts, as are a number and even the date's own text, which is not parsed.
    EXPECT_EQ(DataElement::ToDateTime(nullptr), DateTime());
    EXPECT_EQ(DataElement::ToDateTime(Value(date)), date);
    EXPECT_THROW(DataElement::ToDateTime(Value(std::int64_t{1})), InvalidCastError);
    EXPECT_THROW(DataElement::ToDateTime(Value(date.ToString())), InvalidCastError);
    EXPECT_THROW(DataElement::ToDateTime(std::make_shared<DataPrimitve>()), InvalidCastError);
    EXPECT_THROW(DataElement::ToDateTime(DataElement::Null()), InvalidCastError);
    EXPECT_THROW(DataElement::ToDateTime(Value(DateTimeOffset(date, TimeSpan()))),
                 InvalidCastError);

    EXPECT_EQ(DataElement::ToDateTimeOffset(nullptr), DateTimeOffset());
    // A missing time span gives the smallest possible value, not zero, so callers can tell it from
    // a real span of no length.
    EXPECT_EQ(DataElement::ToTimeSpan(nullptr), TimeSpan::MinValue());
    EXPECT_EQ(DataElement::ToTimeSpan(Value(TimeSpan(5))), TimeSpan(5));
    EXPECT_EQ(DataElement::ToGuid(nullptr), Guid());
    EXPECT_THROW(DataElement::ToGuid(std::make_shared<DataObject>()), InvalidCastError);

    // A null pointer gives the fixed error address, but a primitive without a value gives an empty
    // Uri, so the two cases stay distinguishable.
    EXPECT_EQ(DataElement::ToUri(nullptr), DataElement::ErrorUri());
    EXPECT_EQ(DataElement::ErrorUri().ToString(), "http://0.0.0.0");
    EXPECT_TRUE(DataElement::ToUri(std::make_shared<DataPrimitve>()).IsEmpty());
    EXPECT_EQ(DataElement::ToUri(Value(Uri("file:///x"))).ToString(), "file:///x");
    EXPECT_THROW(DataElement::ToUri(Value(std::string("file:///x"))), InvalidCastError);
}

TEST(DataConvertTest, ErrorsShareOneBaseAndDateChecksItsInput) {
    // 40000 exceeds the int16 maximum of 32767. Expecting the base type here and on the next line
    // shows that one handler for DataError catches both an overflow and a format error.
    EXPECT_THROW(DataElement::ToInt16(Value(std::int32_t{40000})), DataError);
    EXPECT_THROW(DataElement::ToSByte(Value(std::string("x"))), DataError);
    // The value is rounded before the range check. 65535.4 is above the maximum but rounds to
    // 65535, which fits.
    EXPECT_EQ(DataElement::ToUInt16(Value(65535.4)), 65535);
    EXPECT_EQ(DataElement::ToUInt32(Value(std::string("4294967295"))), 4294967295u);
    // 2021 is not a leap year, so the day has to be checked against the month and year, not just
    // against 31.
    EXPECT_THROW(DateTime(2021, 2, 29), OutOfRangeError);
    EXPECT_THROW(DateTime(-1), OutOfRangeError);
}

TEST(DataConvertTest, ADecimalIsANumberAlsoInsideAnAny) {
    EXPECT_TRUE(foundation::ObjectExtensions::IsNumber(Decimal{}));
    // The test makes no registration call itself, so Decimal has to be known to the run-time check
    // by the time this line runs.
    EXPECT_TRUE(foundation::ObjectExtensions::IsNumber(std::any(Decimal{})));
}

}  // namespace
}  // namespace foundation::json

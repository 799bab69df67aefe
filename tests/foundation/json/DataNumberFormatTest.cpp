/*
 * Pins down how values are turned into text, in two forms. One table covers the JSON form, where
 * numbers carry enough digits to read back; the other covers the plain form a single primitive
 * gives from ToString, which rounds more and quotes nothing. Each table feeds a parameterised test
 * that wraps the value in a node and compares the text. A last test repeats reading and writing
 * under a locale with a decimal comma.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>
#include <locale>

#include "JsonTestSupport.h"
#include "foundation/json/DataArray.h"

namespace foundation::json {
namespace {

using test::Saved;
using test::Value;

struct FormatCase {
    // The C++ type held here matters as much as the number, since 1.0 / 3 and 1.0f / 3 are written
    // with different digit counts.
    DataValue value;
    const char* json;  // written in a document
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// FormatCase. It makes a failure show the expected text instead of raw bytes.
void PrintTo(const FormatCase& c, std::ostream* os) { *os << c.json; }

class JsonNumberFormat : public testing::TestWithParam<FormatCase> {};

TEST_P(JsonNumberFormat, WritesTheValueAsJson) {
    EXPECT_EQ(Saved(Value(GetParam().value)), GetParam().json);
}

// Doubles use 15 digits if those read back exactly, else 17: 0.1 stays short, 0.1 + 0.2 does not.
// Floats do the same with 7 and 9. Exponents start at 1E+15 and below 0.0001 for doubles and have
// at least two digits. Negative zero loses its sign, NaN and the infinities become strings because
// JSON has no such numbers, and Decimal keeps trailing zeros.
INSTANTIATE_TEST_SUITE_P(
    Table, JsonNumberFormat,
    testing::Values(FormatCase{std::int64_t{1}, "1"}, FormatCase{1.0, "1"}, FormatCase{0.1, "0.1"},
                    FormatCase{1.0 / 3, "0.33333333333333331"},
                    FormatCase{0.1 + 0.2, "0.30000000000000004"}, FormatCase{1e20, "1E+20"},
                    FormatCase{1e-7, "1E-07"}, FormatCase{1e15, "1E+15"},
                    FormatCase{1e14, "100000000000000"}, FormatCase{0.0001, "0.0001"},
                    FormatCase{0.00001, "1E-05"}, FormatCase{-2.5, "-2.5"}, FormatCase{-0.0, "0"},
                    FormatCase{123456789012345680000.0, "1.2345678901234568E+20"},
                    FormatCase{std::numeric_limits<double>::max(), "1.7976931348623157E+308"},
                    FormatCase{std::numeric_limits<double>::denorm_min(), "4.94065645841247E-324"},
                    FormatCase{std::numeric_limits<double>::quiet_NaN(), "\"NaN\""},
                    FormatCase{std::numeric_limits<double>::infinity(), "\"Infinity\""},
                    FormatCase{-std::numeric_limits<double>::infinity(), "\"-Infinity\""},
                    FormatCase{0.1f, "0.1"}, FormatCase{1.0f / 3, "0.333333343"},
                    FormatCase{16777216.0f, "16777216"}, FormatCase{1e10f, "1E+10"},
                    FormatCase{std::numeric_limits<float>::infinity(), "\"Infinity\""},
                    FormatCase{std::numeric_limits<std::uint64_t>::max(), "18446744073709551615"},
                    FormatCase{std::numeric_limits<std::int64_t>::min(), "-9223372036854775808"},
                    FormatCase{std::uint8_t{255}, "255"}, FormatCase{std::int8_t{-128}, "-128"},
                    FormatCase{std::int16_t{-32768}, "-32768"},
                    FormatCase{std::uint16_t{65535}, "65535"}, FormatCase{std::int32_t{-7}, "-7"},
                    FormatCase{std::uint32_t{4000000000u}, "4000000000"},
                    FormatCase{*Decimal::Parse("1.50"), "1.50"},
                    FormatCase{*Decimal::Parse("-0.001"), "-0.001"},
                    FormatCase{*Decimal::Parse("79228162514264337593543950335"),
                               "79228162514264337593543950335"},
                    FormatCase{*Decimal::FromInteger(-5), "-5"}));

struct TextCase {
    DataValue value;
    const char* text;  // the plain text form
};

void PrintTo(const TextCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }

class PlainTextForm : public testing::TestWithParam<TextCase> {};

TEST_P(PlainTextForm, ShowsTheValue) {
    EXPECT_EQ(Value(GetParam().value)->ToString(), GetParam().text);
}

// Here doubles stop at 15 digits and floats at 7, so 0.1 + 0.2 shows as 0.3 and may not read back
// to the same value. Booleans are capitalised, which is not valid JSON. A tick is the seventh
// decimal of a second: 90 seconds plus 5 ticks gives 00:01:30.0000005.
INSTANTIATE_TEST_SUITE_P(
    Table, PlainTextForm,
    testing::Values(TextCase{std::string("a \"b\""), "a \"b\""}, TextCase{true, "True"},
                    TextCase{false, "False"}, TextCase{0.1 + 0.2, "0.3"},
                    TextCase{1.0 / 3, "0.333333333333333"}, TextCase{1.0f / 3, "0.3333333"},
                    TextCase{1e20, "1E+20"}, TextCase{std::int64_t{-12}, "-12"},
                    TextCase{*Decimal::Parse("2.50"), "2.50"}, TextCase{U'\u00e9', "\xC3\xA9"},
                    TextCase{DateTime(2020, 2, 29, 23, 0, 1), "2020-02-29T23:00:01"},
                    TextCase{DateTime(), "0001-01-01T00:00:00"},
                    TextCase{DateTime(DateTime::MaxTicks), "9999-12-31T23:59:59.9999999"},
                    TextCase{TimeSpan(TimeSpan::TicksPerSecond * 90 + 5), "00:01:30.0000005"},
                    TextCase{TimeSpan::MinValue(), "-10675199.02:48:05.4775808"},
                    TextCase{Guid(), "00000000-0000-0000-0000-000000000000"},
                    TextCase{Uri("file:///a"), "file:///a"}, TextCase{DataValue{}, ""}));

TEST(DataNumberFormatTest, NumbersReadAndWriteTheSameUnderACommaLocale) {
    // Systems spell the same locale differently, so several names are tried.
    const char* names[] = {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8"};
    const char* chosen = nullptr;
    for (const char* name : names) {
        // A null result means the locale is not installed. A successful call also switches the C
        // locale, which affects functions such as strtod and printf.
        if (std::setlocale(LC_ALL, name) != nullptr) {
            chosen = name;
            break;
        }
    }
    if (chosen == nullptr) GTEST_SKIP() << "no locale with a decimal comma is installed";
    // C++ streams follow this global locale instead, so both must be switched for the test to
    // cover either way of formatting.
    const std::locale previous = std::locale::global(std::locale(chosen));

    const DataElementPtr doc = DataElement::Parse(R"([1.5, 2.25e3, 1234567])");
    // The edit forces the text to be written from the nodes; otherwise the source would come back
    // unchanged. That is why 2.25e3 appears as 2250, and 1234567 would reveal digit grouping.
    doc->SetItem(0, Value(0.75));
    const std::string text = doc->ToString();
    const std::string plain = doc->Item(1)->ToString();

    // Locales are restored before the checks, so comparing and reporting run under normal settings
    // and later tests are unaffected.
    std::locale::global(previous);
    std::setlocale(LC_ALL, "C");
    EXPECT_EQ(text, "[0.75, 2250, 1234567]");
    EXPECT_EQ(plain, "2250");
}

}  // namespace
}  // namespace foundation::json

/*
 * Checks that malformed or out-of-range text is refused with JsonParseError and that the error
 * tells where and why. A table of named bad texts runs through one parameterised test, and a
 * separate test inspects three messages.
 */
#include <gtest/gtest.h>

#include "foundation/json/DataElement.h"
#include "foundation/json/DataErrors.h"

namespace foundation::json {
namespace {

struct BadText {
    // Becomes the suffix of the test name, so it must be unique and use letters, digits and
    // underscores.
    const char* name;
    // A std::string, because the nul_inside case has a zero byte in the middle and gives its
    // length of 7 explicitly.
    std::string text;
};

void PrintTo(const BadText& bad, std::ostream* os) { *os << bad.name; }

class DataParseError : public testing::TestWithParam<BadText> {};

TEST_P(DataParseError, IsRefusedWithAParseError) {
    EXPECT_THROW(static_cast<void>(DataElement::Parse(GetParam().text)), JsonParseError);
}

// Gives balanced brackets, so that depth is the sole reason for refusal.
std::string Nested(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }

// A document that is just null is refused, though null is fine as a member. Overflow is an error
// as well: 1e400 is refused, while 1e-400 reads as zero. The very deep cases must fail at the
// depth limit, before recursion could use up the stack.
INSTANTIATE_TEST_SUITE_P(
    Table, DataParseError,
    testing::Values(
        BadText{"empty", ""}, BadText{"blank", " \n\t "}, BadText{"null", "null"},
        BadText{"closing_bracket", "]"}, BadText{"closing_brace", "}"}, BadText{"open_object", "{"},
        BadText{"open_array", "[1, 2"}, BadText{"trailing_comma_in_array", "[1,]"},
        BadText{"trailing_comma_in_object", R"({"a": 1,})"}, BadText{"missing_colon", R"({"a" 1})"},
        BadText{"bare_name", "{a: 1}"}, BadText{"single_quotes", "{'a': 1}"},
        BadText{"missing_comma", "[1 2]"}, BadText{"leading_zero", "01"},
        BadText{"lone_minus", "-"}, BadText{"bare_point", "1."}, BadText{"point_first", ".5"},
        BadText{"bare_exponent", "1e"}, BadText{"plus_sign", "+1"}, BadText{"nan", "NaN"},
        BadText{"infinity", "[Infinity]"}, BadText{"truncated_word", "tru"},
        BadText{"comment", "[1] // note"}, BadText{"unterminated_string", R"("abc)"},
        BadText{"bad_escape", R"("\x")"}, BadText{"short_unicode_escape", R"("\u12")"},
        BadText{"lone_high_surrogate", R"("\ud800")"}, BadText{"lone_low_surrogate", R"("\udc00")"},
        BadText{"raw_control_character", "\"a\x01z\""}, BadText{"raw_newline", "\"a\nz\""},
        BadText{"stray_byte", "\xFF"}, BadText{"invalid_utf8", "\"\xC3\x28\""},
        BadText{"utf8_surrogate", "\"\xED\xA0\x80\""},
        BadText{"utf8_beyond_unicode", "\"\xF4\x90\x80\x80\""},
        BadText{"overlong_utf8", "\"\xC0\xAF\""}, BadText{"truncated_utf8", "\"\xE2\x82\""},
        BadText{"trailing_text", "{} x"}, BadText{"two_documents", "[1] [2]"},
        BadText{"huge_real", "1e400"}, BadText{"huge_negative_real", "[-1e400]"},
        BadText{"integer_beyond_decimal", "79228162514264337593543950336"},
        BadText{"long_integer", std::string(400, '9')},
        BadText{"one_level_too_deep", Nested(DataElement::MaxDepth + 1)},
        BadText{"very_deep_arrays", std::string(200000, '[')},
        BadText{"very_deep_objects",
                [] {
                    std::string text;
                    // Opens 100000 objects without closing them; the limit must trigger long
                    // before the missing braces are noticed.
                    for (int i = 0; i < 100000; ++i) text += "{\"a\":";
                    return text;
                }()},
        BadText{"nul_inside", std::string("[1,\0 2]", 7)}),
    [](const testing::TestParamInfo<BadText>& info) { return info.param.name; });

TEST(DataParseErrorTest, MessageSaysWhereAndWhat) {
    try {
        static_cast<void>(DataElement::Parse("{\n  \"a\": tru\n}"));
        FAIL() << "accepted";
    } catch (const JsonParseError& error) {
        // Lines and columns count from 1, and the position is where the bad word starts: two
        // spaces, "a", the colon and a space fill columns 1 to 7, so the t is at 8.
        EXPECT_STREQ(error.what(), "JSON parse error at line 2, column 8: unexpected 't'");
    }
    try {
        static_cast<void>(DataElement::Parse(Nested(DataElement::MaxDepth + 1)));
        FAIL() << "accepted";
    } catch (const JsonParseError& error) {
        // Searches for a part of the message, leaving the position out of the check. The 1000 is
        // MaxDepth written out, so changing that constant means changing this text.
        EXPECT_NE(std::string(error.what()).find("nesting deeper than 1000 levels"),
                  std::string::npos);
    }
    try {
        static_cast<void>(DataElement::Parse(""));
        FAIL() << "accepted";
    } catch (const JsonParseError& error) {
        EXPECT_NE(std::string(error.what()).find("no document"), std::string::npos);
    }
}

}  // namespace
}  // namespace foundation::json

/*
 * Checks the text helpers for short number forms, truncation, emptiness, byte conversion and title
 * case. Inputs sit at the edges of tiers and ranges, and several are raw UTF-8 bytes, because the
 * helpers count and convert characters rather than bytes.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "foundation/extensions/StringExtensions.h"

namespace {

using namespace foundation::StringExtensions;

TEST(StringExtensions, KiloFormatTiers) {
    // Only numbers from 1000 up are shortened, so negative ones stay in full. Below ten units
    // there are three decimals, from ten units on there is one: 9999 gives 9.999K and 12345 gives
    // 12.3K. The quotient is rounded, so 1234567 gives 1.235M.
    const struct {
        int32_t n;
        const char* text;
    } cases[] = {
        {999, "999"},
        {-5000, "-5000"},
        {0, "0"},
        {std::numeric_limits<int32_t>::min(), "-2147483648"},
        {1000, "1.000K"},
        {1500, "1.500K"},
        {9999, "9.999K"},
        {10000, "10.0K"},
        {12345, "12.3K"},
        {999949, "999.9K"},
        // The tier goes by the number itself; rounding may carry the quotient to four digits.
        {999950, "1000.0K"},
        {999999, "1000.0K"},
        {1000000, "1.000M"},
        {1234567, "1.235M"},
        {9999499, "9.999M"},
        {9999999, "10.000M"},
        {10000000, "10.0M"},
        {999999999, "1000.0M"},
        {1000000000, "1.000G"},
        {std::numeric_limits<int32_t>::max(), "2.147G"},
    };
    for (const auto& c : cases) EXPECT_EQ(KiloFormat(c.n), c.text) << c.n;
}

TEST(StringExtensions, KiloFormatOfFloatsFloorsAndSaturates) {
    // The float is floored to 1999 first; rounding it to 2000 would give 2.000K. Flooring also
    // takes -0.5 down to -1.
    EXPECT_EQ(KiloFormat(1999.9f), "1.999K");
    EXPECT_EQ(KiloFormat(-0.5f), "-1");
    // Floats outside the int32 range are held at its ends before formatting, so the text equals
    // that of the largest int32. NaN, which has no nearest end, gives 0.
    EXPECT_EQ(KiloFormat(1e20f), "2.147G");
    EXPECT_EQ(KiloFormat(-1e20f), "-2147483648");
    EXPECT_EQ(KiloFormat(std::nanf("")), "0");
}

TEST(StringExtensions, SSubstringAndEmptiness) {
    EXPECT_EQ(SSubstring("abcde", 5), "abcde");
    EXPECT_EQ(SSubstring("abcdef", 5), "abcde... TRUNCATED");
    EXPECT_EQ(SSubstring("", 0), "");
    // The marker comes on top of the limit, so even a limit of 0 gives a non-empty text.
    EXPECT_EQ(SSubstring("x", 0), "... TRUNCATED");
    // Characters, not bytes: the two-byte letters are kept whole.
    EXPECT_EQ(SSubstring("\xC3\xA9\xC3\xA9\xC3\xA9", 2), "\xC3\xA9\xC3\xA9... TRUNCATED");

    // A typed null, a bare nullptr, a null C string and pointers to real strings go through
    // separate calls, since each can select a different overload.
    const std::string* missing = nullptr;
    const std::string empty;
    const std::string some = "a";
    EXPECT_TRUE(IsNullOrEmpty(missing));
    EXPECT_TRUE(IsNullOrEmpty(nullptr));
    EXPECT_TRUE(IsNullOrEmpty(static_cast<const char*>(nullptr)));
    EXPECT_TRUE(IsNullOrEmpty(&empty));
    EXPECT_TRUE(IsNullOrEmpty(""));
    EXPECT_FALSE(IsNullOrEmpty(some));
    EXPECT_FALSE(IsNullOrEmpty(&some));
}

TEST(StringExtensions, ByteArraysAndTitleCase) {
    // Without a second argument the target is 7-bit ASCII, where the question mark, byte 63,
    // stands in for what does not fit.
    EXPECT_EQ(ToByteArray("Hi"), (std::vector<uint8_t>{'H', 'i'}));
    // One question mark per character outside 7-bit ASCII, and per malformed byte.
    EXPECT_EQ(ToByteArray("\xC3\xA9t\xE2\x82\xAC\xFF"), (std::vector<uint8_t>{63, 't', 63, 63}));
    // An overlong form and an encoded surrogate are malformed, byte by byte.
    EXPECT_EQ(ToByteArray("\xC0\xAF|\xED\xA0\x80"),
              (std::vector<uint8_t>{63, 63, '|', 63, 63, 63}));
    // With UTF-8 as the target the same letter keeps both of its bytes.
    EXPECT_EQ(ToByteArray("\xC3\xA9", foundation::TextEncoding::Utf8),
              (std::vector<uint8_t>{0xC3, 0xA9}));

    // A hyphen or a space starts a new word, but an apostrophe or a digit does not, hence O'neil
    // and 1st. The remaining letters are lowered, and runs of spaces are kept.
    const struct {
        const char* in;
        const char* out;
    } titles[] = {
        {"hELLO wORLD", "Hello World"},
        {"jean-luc o'neil", "Jean-Luc O'neil"},
        {"  two  spaces ", "  Two  Spaces "},
        {"1st place", "1st Place"},
        {"\xC3\xA9LODIE", "\xC3\x89lodie"},  // élodie -> Élodie
        {"", ""},
    };
    for (const auto& t : titles) EXPECT_EQ(ToTitle(t.in), t.out) << t.in;
}

}  // namespace

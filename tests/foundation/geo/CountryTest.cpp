/*
 * Checks the country table through its lookup by two-letter code, first with chosen rows compared
 * field by field, then by trying each pair of capital letters and counting the hits. A lookup that
 * finds nothing gives a null pointer, which both tests rely on.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "foundation/geo/ISO3166.h"

namespace {

using foundation::ISO3166::FromAlpha2;

TEST(ISO3166, LookupsByAlpha2) {
    // Several rows share a name, such as Korea for KP and KR, so a name does not identify a
    // country and the codes have to tell the two apart. Names outside ASCII are spelled as UTF-8
    // bytes.
    const struct {
        const char* alpha2;
        const char* name;
        const char* alpha3;
        int numeric;
    } rows[] = {
        {"US", "USA", "USA", 840},
        {"UM", "USA", "UMI", 581},
        {"KP", "Korea", "PRK", 408},
        {"KR", "Korea", "KOR", 410},
        {"CG", "Congo", "COG", 178},
        {"CD", "Congo", "COD", 180},
        {"VG", "Virgin Islands", "VGB", 92},
        {"VI", "Virgin Islands", "VIR", 850},
        {"AF", "Afghanistan", "AFG", 4},
        {"BS", "Bahamas", "BHS", 44},
        {"CI", "C\xC3\xB4te d'Ivoire", "CIV", 384},
        {"AX", "\xC3\x85land Islands", "ALA", 248},
        {"FK", "Falkland Islands (Malvinas)", "FLK", 238},
        {"GB", "United Kingdom", "GBR", 826},
        {"CZ", "Czech Republic", "CZE", 203},
        {"ZW", "Zimbabwe", "ZWE", 716},
    };
    for (const auto& row : rows) {
        const auto* country = FromAlpha2(row.alpha2);
        // Stops the test on a miss, because the following lines dereference the pointer.
        ASSERT_NE(country, nullptr) << row.alpha2;
        EXPECT_EQ(country->Name(), row.name);
        EXPECT_EQ(country->Alpha2(), row.alpha2);
        EXPECT_EQ(country->Alpha3(), row.alpha3);
        EXPECT_EQ(country->NumericCode(), row.numeric);
    }
    // The match is exact: lower case, a three-letter code, an empty text and a single letter all
    // miss.
    for (const char* miss : {"us", "USA", "", "U"}) EXPECT_EQ(FromAlpha2(miss), nullptr) << miss;
    EXPECT_EQ(FromAlpha2(static_cast<const char*>(nullptr)), nullptr);
    // Compares addresses, so both overloads must return the same entry and not equal copies.
    EXPECT_EQ(FromAlpha2("FR"), FromAlpha2(std::string("FR")));
}

TEST(ISO3166, TableHas249DistinctCodes) {
    // Collects the three-letter codes of the hits. Two entries sharing one would collapse in the
    // set and bring the final count below 249.
    std::set<std::string> found;
    for (char x = 'A'; x <= 'Z'; ++x) {
        for (char y = 'A'; y <= 'Z'; ++y) {
            // The braces build a text from two characters. All 26 * 26 = 676 pairs are tried, and
            // most of them miss.
            const std::string code{x, y};
            if (const auto* country = FromAlpha2(code)) {
                found.insert(country->Alpha3());
                EXPECT_EQ(country->Alpha3().size(), 3u);
                EXPECT_GT(country->NumericCode(), 0);
            }
        }
    }
    EXPECT_EQ(found.size(), 249u);
}

}  // namespace

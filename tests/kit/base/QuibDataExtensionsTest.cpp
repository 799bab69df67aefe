// Dictionary lookups with empty values, get-or-add, iteration and text-to-enumeration parsing.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "foundation/Dictionary.h"
#include "kit/base/QuibDataExtensions.h"

namespace kit {

// The members are single bits, so a list of names can be joined into one value: A and C give 1 + 4
// = 5.
enum class Layer : int { None = 0, A = 1, B = 2, C = 4 };
// The one-byte unsigned base gives the parser a narrow range to check, 0 to 255.
enum class Small : uint8_t { Zero = 0, One = 1 };

// The specialisations stand in `kit` itself, outside the unnamed namespace, because a template can
// only be specialised in a namespace enclosing it. They must also come before the first use that
// would instantiate them.
template <>
struct QuibEnumNames<Layer> {
    static constexpr std::array<std::pair<std::string_view, Layer>, 4> kNames{
        {{"None", Layer::None}, {"A", Layer::A}, {"B", Layer::B}, {"C", Layer::C}}};
};
template <>
struct QuibEnumNames<Small> {
    static constexpr std::array<std::pair<std::string_view, Small>, 2> kNames{
        {{"Zero", Small::Zero}, {"One", Small::One}}};
};

namespace {

struct Holder {
    int n = 0;
};
using Holders = foundation::Dictionary<std::string, std::shared_ptr<Holder>>;

TEST(QuibDataExtensions, ReadsGiveTheEmptyValueAndAddOnlyWhenAsked) {
    Holders holders;
    const auto first = std::make_shared<Holder>();
    holders.Set("a", first);
    EXPECT_EQ(QuibDataExtensions::GetValue(&holders, "a"), first);
    EXPECT_EQ(QuibDataExtensions::GetValue(&holders, "missing"), nullptr);
    EXPECT_EQ(holders.Count(), 1u) << "a read adds nothing";
    // The cast gives the null pointer a dictionary type, from which the template can deduce key
    // and value. A null dictionary then reads like a missing key.
    EXPECT_EQ(QuibDataExtensions::GetValue(static_cast<const Holders*>(nullptr), "a"), nullptr);

    // This form stores a null pointer under "b", while GetOrAddNewValue below stores a newly made
    // Holder under "c".
    EXPECT_EQ(QuibDataExtensions::GetOrAddDefaultValue(&holders, "b"), nullptr);
    EXPECT_EQ(holders.Count(), 2u) << "the missing key is added with the empty value";
    EXPECT_TRUE(holders.ContainsKey("b"));

    const auto made = QuibDataExtensions::GetOrAddNewValue(&holders, "c");
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(QuibDataExtensions::GetOrAddNewValue(&holders, "c"), made) << "one object";
    // An existing entry is returned untouched, so the count stays at 3: "a", "b" and "c".
    EXPECT_EQ(QuibDataExtensions::GetOrAddNewValue(&holders, "a"), first);
    EXPECT_EQ(holders.Count(), 3u);
    EXPECT_EQ(QuibDataExtensions::GetOrAddNewValue(static_cast<Holders*>(nullptr), "c"), nullptr);
    EXPECT_EQ(QuibDataExtensions::GetOrAddDefaultValue(static_cast<Holders*>(nullptr), "c"),
              nullptr);

    foundation::Dictionary<int, int> counts;
    EXPECT_EQ(QuibDataExtensions::GetOrAddDefaultValue(&counts, 7), 0);
    EXPECT_EQ(counts.Count(), 1u);
}

TEST(QuibDataExtensions, ForEachWalksInOrderAndSkipsAMissingCallback) {
    foundation::Dictionary<std::string, int> values;
    // "z" goes in before "a", so the expected order can only be that of insertion and not a sorted
    // one.
    values.Set("z", 1);
    values.Set("a", 2);
    std::vector<std::string> seen;
    QuibDataExtensions::ForEach(&values, [&](const std::string& key, int& value) {
        seen.push_back(key);
        // The value arrives by reference, so this writes into the dictionary: 1 and 2 become 10
        // and 20, which the const walk below sums to 30.
        value *= 10;
    });
    EXPECT_EQ(seen, (std::vector<std::string>{"z", "a"}));
    int sum = 0;
    const auto& constant = values;
    QuibDataExtensions::ForEach(&constant, [&](const int& value) { sum += value; });
    EXPECT_EQ(sum, 30);

    // Calling an empty std::function would throw, so both callback shapes have to be checked
    // before the walk.
    QuibDataExtensions::ForEach(&values, std::function<void(int&)>());
    QuibDataExtensions::ForEach(&values, std::function<void(const std::string&, int&)>());
    QuibDataExtensions::ForEach(static_cast<decltype(values)*>(nullptr),
                                [&](int&) { ADD_FAILURE() << "no dictionary"; });
    EXPECT_EQ(*values.Find("a"), 20) << "an empty callback changes nothing";
}

TEST(QuibDataExtensions, ToEnumParsesNamesFlagsAndNumbers) {
    // Names are matched by case, and blanks around them are dropped. A comma joins flags, so "A,
    // B" is 1 | 2 = 3. Whole numbers pass even when no member has them, as long as they fit the
    // base type: 2147483648 is one above the largest int. One bad part fails the whole text.
    struct Case {
        const char* what;
        const char* text;
        bool parsed;
        int value;
    } cases[] = {
        {"a member", "B", true, 2},
        {"a member in the wrong case", "b", false, 0},
        {"a number no member has", "3", true, 3},
        {"a negative number", "-1", true, -1},
        {"a signed number", "+4", true, 4},
        {"flags joined by a comma", "A, B", true, 3},
        {"flags without blanks", "A,C", true, 5},
        {"blanks around a name", " A ", true, 1},
        {"the empty text", "", false, 0},
        {"blanks only", "  ", false, 0},
        {"not a member", "x", false, 0},
        {"a flag list with a stranger", "A, x", false, 0},
        {"an empty part", "A,,B", false, 0},
        {"a number with a tail", "3x", false, 0},
        {"a number too large for int", "2147483648", false, 0},
    };
    for (const Case& c : cases) {
        // Starts at C, which no row expects, so a failed parse is seen to write 0 and not just to
        // leave the variable alone.
        Layer layer = Layer::C;
        EXPECT_EQ(QuibDataExtensions::ToEnum(c.text, layer), c.parsed) << c.what;
        EXPECT_EQ(static_cast<int>(layer), c.value) << c.what;
    }
    Small small = Small::One;
    EXPECT_FALSE(QuibDataExtensions::ToEnum("300", small)) << "too large for one byte";
    EXPECT_EQ(small, Small::Zero);
    EXPECT_FALSE(QuibDataExtensions::ToEnum("-1", small)) << "below an unsigned type";
    // 255 names no member but is the largest value one byte holds, so it is accepted where 300 was
    // not.
    EXPECT_TRUE(QuibDataExtensions::ToEnum("255", small));
    EXPECT_EQ(static_cast<int>(small), 255);
}

}  // namespace
}  // namespace kit

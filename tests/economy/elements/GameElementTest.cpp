// Game elements: identity, the refused and saturated arithmetic, and the list operations.
#include <gtest/gtest.h>

#include <limits>
#include <optional>

#include "economy/elements/GameElementListExtensions.h"
#include "engine/test/ConsoleCapture.h"

namespace economy {
namespace {

constexpr int32_t kMax = std::numeric_limits<int32_t>::max();

// Shorthands for amounts of two different keys of the same type, so a test can vary the key and
// the type separately.
GameElementData Soft(int32_t v) { return GameElementData::CreateCurrency(CurrenciesType::soft, v); }
GameElementData Hard(int32_t v) { return GameElementData::CreateCurrency(CurrenciesType::hard, v); }

// Equality looks at type and key only, so comparing two elements says nothing about their amounts.
// The tests below therefore compare value on its own.
TEST(GameElement, IdentityIsTypeAndKeyWhateverTheValue) {
    EXPECT_EQ(Soft(5), Soft(9));
    EXPECT_NE(Soft(5), GameElementData::CreateItem("soft", 5));
    EXPECT_NE(Soft(5), Hard(5));
    std::optional<GameElementData> absent;
    EXPECT_EQ(absent, std::optional<GameElementData>());
    // No element and an element of amount 0 are different things; the comparison is tried from
    // both sides.
    EXPECT_NE(absent, std::optional<GameElementData>(Soft(0)));
    EXPECT_NE(std::optional<GameElementData>(Soft(0)), absent);
    EXPECT_EQ(GameElementData().ToString(), "[GameElementData: Type=Currency, Key=, Value = 0]");
    EXPECT_EQ(GameElementData::CreateState("xp", 7).ToString(),
              "[GameElementData: Type=State, Key=xp, Value = 7]");
}

TEST(GameElement, ArithmeticRefusesOrSaturatesWithItsLine) {
    struct Case {
        const char* what;
        GameElementData left;
        bool add;
        GameElementData right;
        int32_t expected;
        const char* line;  // the console line, empty for none
    };
    // The type and the sign of the right operand are checked, its key is not: 10 soft plus 5 hard
    // gives 15 and stays soft. A refused operation leaves the left amount at 10. The overflow row
    // would reach 2147483651, four past the maximum, and is kept at 2147483647.
    const Case cases[] = {
        {"add", Soft(10), true, Soft(5), 15, ""},
        {"add another key", Soft(10), true, Hard(5), 15, ""},
        {"add negative", Soft(10), true, Soft(-3), 10, "Value cannot be negative"},
        {"add other type", Soft(10), true, GameElementData::CreateItem("a", 1), 10,
         "Tried to modify GameElementData of different types."},
        {"add beyond 32 bits", Soft(kMax - 1), true, Soft(5), kMax,
         "GameElementData - the amount of soft leaves the 32-bit range; kept at 2147483647"},
        {"subtract to zero", Soft(10), false, Soft(10), 0, ""},
        {"subtract too much", Soft(10), false, Soft(12), 10, "Not enough soft of type Currency"},
        {"subtract negative", Soft(10), false, Soft(-3), 10, "Value cannot be negative"},
        {"subtract other type", Soft(10), false, GameElementData::CreateItem("a", 1), 10,
         "Tried to modify GameElementData of different types."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Made anew for each row, so the lines counted below come from this row's operation alone.
        eng::test::ConsoleCapture console;
        // The operators change their left side, so they work on a copy; c.left stays as the
        // reference for the key check.
        GameElementData left = c.left;
        GameElementData& result = c.add ? (left += c.right) : (left -= c.right);
        // The operators return the left operand itself, also when they refuse.
        EXPECT_EQ(&result, &left);
        EXPECT_EQ(left.value, c.expected);
        EXPECT_EQ(left.key, c.left.key);
        if (*c.line) {
            EXPECT_EQ(console.Count(c.line), 1);
        } else {
            EXPECT_TRUE(console.Entries().empty());
        }
    }
}

TEST(GameElementList, IncreaseSetAndGetIndexFollowKeyAndType) {
    GameElementList list;
    GameElementData amount = Soft(5);
    GameElementListExtensions::Increase(list, amount);
    amount.value = 99;  // the list holds its own copy
    EXPECT_EQ(list.at(0).value, 5);
    GameElementListExtensions::Increase(list, Soft(3));
    EXPECT_EQ(list.at(0).value, 8);
    // Unlike += on an element, which refuses a negative amount, this takes 8 down to 5.
    GameElementListExtensions::Increase(list, Soft(-3));  // no sign test in the list itself
    EXPECT_EQ(list.at(0).value, 5);
    GameElementListExtensions::Increase(list, GameElementData::CreateItem("soft", 1));
    ASSERT_EQ(list.size(), 2u);  // same key, other type: a second entry
    EXPECT_EQ(GameElementListExtensions::GetIndex(list, "soft"), 0);
    // The item entry stands at index 1, yet the answer is 0: the lookup goes by key and finds the
    // currency entry first, while Increase also tells types apart.
    EXPECT_EQ(GameElementListExtensions::GetIndex(list, GameElementData::CreateItem("soft", 0)), 0);
    EXPECT_EQ(GameElementListExtensions::GetIndex(list, "hard"), -1);
    // Set appends hard, which is absent, at index 2, and overwrites the 5 of the existing soft
    // entry with 1.
    GameElementListExtensions::Set(list, Hard(4));
    GameElementListExtensions::Set(list, Soft(1));
    EXPECT_EQ(list.at(0).value, 1);
    EXPECT_EQ(list.at(2).value, 4);
    // 4 plus the maximum would overflow, so the list saturates as the element arithmetic does.
    GameElementListExtensions::Increase(list, Hard(kMax));
    EXPECT_EQ(list.at(2).value, kMax);
}

TEST(GameElementList, SumPerKeyAddsEveryAmountOfAKey) {
    // The sums stand in order of first appearance: soft currency, hard currency, soft item. The
    // soft currency adds 5 + 5 and then the maximum, which saturates; the item has the same key
    // but its own sum.
    const GameElementList sums = GameElementListExtensions::SumPerKey(
        {Soft(5), Hard(2), Soft(5), GameElementData::CreateItem("soft", 1), Soft(kMax)});
    ASSERT_EQ(sums.size(), 3u);
    EXPECT_EQ(sums[0].key, "soft");
    EXPECT_EQ(sums[0].value, kMax);
    EXPECT_EQ(sums[1].value, 2);
    EXPECT_EQ(sums[2].type, GameElementType::Item);
}

}  // namespace
}  // namespace economy

/*
 * Checks that tuples compare, hash, order and print by their items, and that an eighth item, which
 * is stored in a nested tuple, does not show in the results. The hash tests spell out the order in
 * which items are combined, so a change of grouping fails them even if equal tuples still hash
 * alike.
 */
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>

#include "foundation/collections/Pair.h"
#include "foundation/collections/Tuple.h"

namespace {

using foundation::Tuple;

TEST(Tuple, EqualsHashesAndPrintsByItems) {
    const auto a = Tuple<>::Create(1, "a");
    const auto b = Tuple<>::Create(1, "a");
    EXPECT_TRUE(a == b);
    EXPECT_TRUE(a.Equals(&b));
    EXPECT_EQ(a.GetHashCode(), b.GetHashCode());
    EXPECT_EQ(a.ToString(), "(1, a)");
    EXPECT_FALSE(a.Equals(nullptr));
    const auto other = Tuple<>::Create(1, 2);
    EXPECT_FALSE(a.Equals(&other));

    // hash combination c(x, y) = x * 33 ^ y over the items' own hashes
    EXPECT_EQ(Tuple<>::Create(1, 2).GetHashCode(), (1 * 33) ^ 2);
    EXPECT_EQ(Tuple<>::Create(1, 2, 3).GetHashCode(), ((1 * 33 ^ 2) * 33) ^ 3);
    // From four items on, pairs are hashed first and then combined: c12 = 35 and c34 = 103, so (1,
    // 2, 3, 4) gives 35 * 33 ^ 103 = 1252.
    const int c12 = 1 * 33 ^ 2, c34 = 3 * 33 ^ 4, c56 = 5 * 33 ^ 6;
    EXPECT_EQ(Tuple<>::Create(1, 2, 3, 4).GetHashCode(), c12 * 33 ^ c34);
    EXPECT_EQ(Tuple<>::Create(1, 2, 3, 4, 5).GetHashCode(), (c12 * 33 ^ c34) * 33 ^ 5);
    EXPECT_EQ(Tuple<>::Create(1, 2, 3, 4, 5, 6, 7).GetHashCode(),
              (c12 * 33 ^ c34) * 33 ^ (c56 * 33 ^ 7));
    const int c78 = 7 * 33 ^ 8;  // the rest (8) hashes as its one item
    EXPECT_EQ(Tuple<>::Create(1, 2, 3, 4, 5, 6, 7, 8).GetHashCode(),
              (c12 * 33 ^ c34) * 33 ^ (c56 * 33 ^ c78));
}

TEST(Tuple, AbsentItemsAreEqualHashAsZeroAndPrintAsNothing) {
    const auto a = Tuple<>::Create(std::optional<int>(), 5);
    const auto b = Tuple<>::Create(std::optional<int>(), 5);
    EXPECT_TRUE(a == b);
    // An absent item hashes like a present 0, yet the two are not equal: the comparison below puts
    // the absent one first.
    EXPECT_EQ(a.GetHashCode(), (0 * 33) ^ 5);
    EXPECT_EQ(a.ToString(), "(, 5)");
    EXPECT_LT(a.CompareTo(Tuple<>::Create(std::optional<int>(0), 5)), 0);  // absent orders first
}

TEST(Tuple, OrdersItemByItemAndRefusesOtherShapes) {
    const auto a = Tuple<>::Create(1, 2);
    const auto b = Tuple<>::Create(1, 3);
    EXPECT_LT(a.CompareTo(b), 0);
    EXPECT_GT(b.CompareTo(a), 0);
    EXPECT_EQ(a.CompareTo(Tuple<>::Create(1, 2)), 0);
    // The cast selects the overload taking a pointer. Any tuple orders after null.
    EXPECT_EQ(a.CompareTo(static_cast<const foundation::ITuple*>(nullptr)), 1);
    const auto one = Tuple<>::Create(1);
    // Caught by hand because the message is checked as well as the type.
    try {
        a.CompareTo(&one);
        ADD_FAILURE() << "no error";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "other");
    }
    // The first differing item decides, so 9 against 0 is not reached.
    EXPECT_TRUE(Tuple<>::Create(std::string("a"), 9) < Tuple<>::Create(std::string("b"), 0));
}

TEST(Tuple, EightItemsNestTheRestAndPrintFlat) {
    const auto t = Tuple<>::Create(1, 2, 3, 4, 5, 6, 7, 8);
    EXPECT_EQ(t.ToString(), "(1, 2, 3, 4, 5, 6, 7, 8)");
    EXPECT_EQ(t.Rest().Item1(), 8);
    EXPECT_EQ(t.Rest().ToString(), "(8)");
    EXPECT_EQ(t.Item7(), 7);
    EXPECT_TRUE(t == Tuple<>::Create(1, 2, 3, 4, 5, 6, 7, 8));
    // The first seven items are equal, so the comparison must go on into the nested rest, 8
    // against 7.
    EXPECT_GT(t.CompareTo(Tuple<>::Create(1, 2, 3, 4, 5, 6, 7, 7)), 0);
    // a tuple as an ordinary item keeps its parentheses
    EXPECT_EQ(Tuple<>::Create(Tuple<>::Create(1, 2), true).ToString(), "((1, 2), True)");
}

TEST(Pair, HoldsTwoMutableValues) {
    foundation::Pair<int, std::string> p(3, "x");
    p.First = 4;
    p.Second += "y";
    EXPECT_EQ(p.First, 4);
    EXPECT_EQ(p.Second, "xy");
    const foundation::Pair<int, std::string> empty;
    EXPECT_EQ(empty.First, 0);
    EXPECT_TRUE(empty.Second.empty());
}

}  // namespace

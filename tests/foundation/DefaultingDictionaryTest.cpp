/*
 * Checks the containers' contract: the order in which keys are listed, references that stay valid,
 * copies, null keys and defaults. Keys are listed by place, and a removed key's place goes to a
 * later new key, so the order depends on the history of removals as well as insertions.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "foundation/DefaultingDictionary.h"
#include "foundation/collections/AutoDictionary.h"

namespace {

using foundation::DefaultingDictionary;
using foundation::Dictionary;

std::vector<std::string> KeysOf(const Dictionary<std::string, int>& d) { return d.Keys(); }

TEST(Dictionary, EnumeratesInFirstInsertionOrderReusingTheLastRemovedPlace) {
    Dictionary<std::string, int> d;
    d.Set("a", 1);
    d.Set("b", 2);
    d.Set("c", 3);
    d.Remove("b");
    d.Set("d", 4);
    EXPECT_EQ(KeysOf(d), (std::vector<std::string>{"a", "d", "c"}));

    d.Set("a", 10);  // replacing keeps the place
    d.Remove("a");
    d.Remove("c");
    d.Set("e", 5);  // last removed (c's place) first
    d.Set("f", 6);  // then a's place
    d.Set("g", 7);  // then the end
    EXPECT_EQ(KeysOf(d), (std::vector<std::string>{"f", "d", "e", "g"}));

    // Clear starts the places afresh: z and y take the first and second, not the old places in
    // last-removed order.
    d.Clear();
    d.Set("z", 1);
    d.Set("y", 2);
    EXPECT_EQ(KeysOf(d), (std::vector<std::string>{"z", "y"}));
    EXPECT_EQ(d.Count(), 2u);
}

TEST(Dictionary, AValueReadOrSetStaysInPlaceWhileOtherKeysAreAdded) {
    using List = std::vector<int>;
    foundation::Index<std::string, int> index;
    DefaultingDictionary<std::string, List> defaulting({});
    // Item on a missing key of an Index stores an empty list and returns a reference to it, which
    // the push_back below relies on.
    List& filed = index.Item("a");
    List& set = index.Set("b", {7});
    defaulting.SetItem("c", {3});
    const List& read = defaulting.Item("c");
    // With two hundred additions, storage that moved its values as it grew would leave the
    // references above dangling.
    for (int i = 0; i < 200; ++i) {
        index.Item("k" + std::to_string(i));
        defaulting.SetItem("k" + std::to_string(i), {i});
    }
    filed.push_back(1);
    set.push_back(8);
    EXPECT_EQ(index.Item("a"), List{1});
    EXPECT_EQ(index.Item("b"), (List{7, 8}));
    EXPECT_EQ(read, List{3});
    EXPECT_EQ(&read, &defaulting.Item("c"));
}

TEST(Dictionary, ACopyOwnsItsValuesAndKeepsTheOrderAndTheFreePlaces) {
    Dictionary<std::string, int> d;
    d.Set("a", 1);
    d.Set("b", 2);
    d.Set("c", 3);
    d.Remove("b");
    Dictionary<std::string, int> copy = d;
    copy.Set("a", 10);
    copy.Set("x", 9);  // into b's place, as in the original
    EXPECT_EQ(KeysOf(copy), (std::vector<std::string>{"a", "x", "c"}));
    EXPECT_EQ(*d.Find("a"), 1);
    EXPECT_EQ(KeysOf(d), (std::vector<std::string>{"a", "c"}));
    d = copy;
    EXPECT_EQ(KeysOf(d), KeysOf(copy));
    EXPECT_EQ(*d.Find("a"), 10);
}

TEST(Dictionary, RejectsANullKeyAndStoresNothing) {
    Dictionary<const int*, int> d;
    // The key is refused before anything is stored, so the count stays 0.
    EXPECT_THROW(d.Set(nullptr, 1), std::invalid_argument);
    EXPECT_EQ(d.Count(), 0u);
}

TEST(DefaultingDictionary, ReadsMissingKeysAsTheDefaultWithoutStoringThem) {
    DefaultingDictionary<std::string, int> d(-1);
    d.SetItem("zero", 0);
    d.SetItem("same", -1);
    EXPECT_EQ(d.Item("missing"), -1);
    EXPECT_EQ(d.Item(std::string_view("missing")), -1);
    EXPECT_EQ(d.Count(), 2u);
    EXPECT_EQ(d.Item("zero"), 0);

    d.SetDefault(9);
    EXPECT_EQ(d.Item("missing"), 9);
    EXPECT_EQ(d.Item("same"), -1);  // stored, though equal to the old default

    // What counts is whether the key is stored, not its value: 0 stays and false is returned.
    EXPECT_FALSE(d.AddIfMissing("zero", 5));
    EXPECT_EQ(d.Item("zero"), 0);
    EXPECT_TRUE(d.AddIfMissing({"new", 5}));
    EXPECT_EQ(d.Item("new"), 5);
}

}  // namespace

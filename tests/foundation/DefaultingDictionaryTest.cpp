#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "foundation/collections/DefaultingDictionary.h"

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
    d.Set("e", 5);   // last removed (c's place) first
    d.Set("f", 6);   // then a's place
    d.Set("g", 7);   // then the end
    EXPECT_EQ(KeysOf(d), (std::vector<std::string>{"f", "d", "e", "g"}));

    d.Clear();
    d.Set("z", 1);
    d.Set("y", 2);
    EXPECT_EQ(KeysOf(d), (std::vector<std::string>{"z", "y"}));
    EXPECT_EQ(d.Count(), 2u);
}

TEST(Dictionary, RejectsANullKeyAndStoresNothing) {
    Dictionary<const int*, int> d;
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

    EXPECT_FALSE(d.AddIfMissing("zero", 5));
    EXPECT_EQ(d.Item("zero"), 0);
    EXPECT_TRUE(d.AddIfMissing({"new", 5}));
    EXPECT_EQ(d.Item("new"), 5);
}

}  // namespace

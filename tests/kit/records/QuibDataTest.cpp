// The kit's list and dictionary builders.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/test/ConsoleCapture.h"
#include "foundation/log/Debugger.h"
#include "kit/records/QuibData.h"

namespace kit {
namespace {

// Key is what the dictionary is built on, and n tells rows with the same key apart, as with A/1
// and A/3 below.
struct Row {
    std::string key;
    int n = 0;
};

// Rows 0 and 2 share the key A. Row 2 is dropped when its key is met again, so three rows give two
// entries, and the keys come out as A, B, the order in which they were first seen.
TEST(QuibData, CreateDictionaryKeepsTheFirstValueOfAKeyInListOrder) {
    const auto keyOf = [](const std::shared_ptr<Row>& row) { return row->key; };
    const std::vector<std::shared_ptr<Row>> rows = {std::make_shared<Row>(Row{"A", 1}),
                                                    std::make_shared<Row>(Row{"B", 2}),
                                                    std::make_shared<Row>(Row{"A", 3})};
    auto dictionary = QuibData::CreateDictionary<std::string>(&rows, keyOf);
    ASSERT_TRUE(dictionary);
    EXPECT_EQ(dictionary->Keys(), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(*dictionary->Find("A"), rows[0]) << "the first A, the very object";

    // An empty list still gives a dictionary, with nothing in it. This differs from the null list
    // further down, which gives none.
    const std::vector<std::shared_ptr<Row>> none;
    auto empty = QuibData::CreateDictionary<std::string>(&none, keyOf);
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->Empty());
    // A bare nullptr has no element type to deduce, so the cast names the list type.
    EXPECT_FALSE(QuibData::CreateDictionary<std::string>(
        static_cast<const std::vector<std::shared_ptr<Row>>*>(nullptr), keyOf))
        << "no list gives no dictionary";
}

TEST(QuibData, CreateArrayFillsWithOneValueAndANegativeCountAsserts) {
    eng::test::ConsoleCapture console;
    auto shared = std::make_shared<Row>();
    const auto array = QuibData::CreateArray(3, shared);
    ASSERT_EQ(array.size(), 3u);
    EXPECT_EQ(array[2], shared) << "one object in every slot";
    EXPECT_TRUE(QuibData::CreateArray(0, 5).empty());
    // Zero is a valid count and gives an empty array, so the assertion starts at -1.
    EXPECT_THROW((void)QuibData::CreateArray(-1, 5), foundation::AssertionFailed);
    EXPECT_THROW((void)QuibData::CreateList(-2, 5), foundation::AssertionFailed);
}

}  // namespace
}  // namespace kit

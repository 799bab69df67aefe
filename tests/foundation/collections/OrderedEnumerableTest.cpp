/*
 * Checks sorted views that hold no result of their own: a walk copies the source and sorts the
 * copy by the chained keys. The compile-time checks cover which sources are accepted, and the test
 * then compares the names that a walk yields with hand-sorted lists. The source must outlive the
 * views made over it.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "foundation/collections/OrderedEnumerable.h"

namespace {

using foundation::OrderedEnumerable;

struct Entry {
    int group;
    int score;
    std::string name;
};

std::vector<std::string> Names(const OrderedEnumerable<Entry>& view) {
    std::vector<std::string> names;
    for (const Entry& e : view) names.push_back(e.name);
    return names;
}

// A view reads its source at every walk, so it cannot be made over a temporary.
template <class Source>
concept CanOrder = requires(Source&& source) {
    OrderedEnumerable<Entry>::OrderBy(std::forward<Source>(source), &Entry::group);
    OrderedEnumerable<Entry>::OrderByDescending(std::forward<Source>(source), &Entry::group);
};
static_assert(CanOrder<std::vector<Entry>&>);
static_assert(CanOrder<const std::vector<Entry>&>);
// Without the & the forwarded source is an rvalue and stands for a temporary. The const form is
// checked separately, because an overload taking a non-const rvalue would not catch it.
static_assert(!CanOrder<std::vector<Entry>>);
static_assert(!CanOrder<const std::vector<Entry>>);

TEST(OrderedEnumerable, ChainsKeysAndKeepsTiesInSourceOrder) {
    std::vector<Entry> source = {{2, 1, "a"}, {1, 5, "b"}, {2, 9, "c"}, {1, 5, "d"}, {1, 7, "e"}};
    const auto byGroup = OrderedEnumerable<Entry>::OrderBy(source, &Entry::group);
    EXPECT_EQ(Names(byGroup), (std::vector<std::string>{"b", "d", "e", "a", "c"}));
    // The second key reorders within a group: group 1 gives e (7), then b and d (5 each), and
    // group 2 gives c (9), then a (1). Descending order does not reverse ties, so b stays before
    // d.
    const auto thenScoreDown = OrderedEnumerable<Entry>::ThenByDescending(byGroup, &Entry::score);
    EXPECT_EQ(Names(thenScoreDown), (std::vector<std::string>{"e", "b", "d", "c", "a"}));
    const auto thenName =
        OrderedEnumerable<Entry>::ThenBy(thenScoreDown, [](const Entry& e) { return e.name; });
    EXPECT_EQ(Names(OrderedEnumerable<Entry>::OrderByDescending(source, &Entry::score)),
              (std::vector<std::string>{"c", "e", "b", "d", "a"}));

    // every walk copies the source afresh; a walk under way does not see the change
    auto walk = thenName.begin();
    source.push_back({0, 0, "z"});
    EXPECT_EQ(walk->name, "e");
    EXPECT_EQ(Names(thenName).front(), "z");

    std::vector<Entry> empty;
    EXPECT_TRUE(Names(OrderedEnumerable<Entry>::OrderBy(empty, &Entry::group)).empty());
}

}  // namespace

/*
 * Checks a generator that hands out the ids 0 to n - 1 in shuffled passes. The first pass holds
 * every id once, and each later pass leaves out the id drawn last, so with two or more ids none
 * comes twice in a row. The ids depend on the engine's shared random generator, so the tests with
 * several ids seed it before they draw.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "engine/Random.h"
#include "kit/base/QuibRandomIdGenerator.h"

namespace kit {
namespace {

// Advances the generator it is given, so successive calls continue the same sequence and do not
// start over.
std::vector<int> Draw(QuibRandomIdGenerator& generator, int count) {
    std::vector<int> ids;
    for (int i = 0; i < count; ++i) ids.push_back(generator.RandomId());
    return ids;
}

TEST(QuibRandomIdGeneratorTest, TwoIdsAlternate) {
    eng::Random::Seed(3);
    QuibRandomIdGenerator generator(2);
    const std::vector<int> ids = Draw(generator, 20);
    // With two ids, leaving out the last one leaves a single choice, so strict alternation is
    // forced whatever the seed.
    for (size_t i = 1; i < ids.size(); ++i) EXPECT_NE(ids[i], ids[i - 1]) << i;
}

TEST(QuibRandomIdGeneratorTest, FourIdsGiveAPermutationThenPassesOfThreeWithoutTheLastId) {
    for (uint32_t seed : {1u, 2u, 3u, 4u, 5u}) {
        eng::Random::Seed(seed);
        QuibRandomIdGenerator generator(4);
        const std::vector<int> first = Draw(generator, 4);
        EXPECT_EQ(std::set<int>(first.begin(), first.end()), (std::set<int>{0, 1, 2, 3}))
            << "seed " << seed;
        // The id that closed the previous pass is the one missing from the next pass of three; it
        // is updated after each pass.
        int ended = first.back();
        for (int pass = 0; pass < 5; ++pass) {
            const std::vector<int> ids = Draw(generator, 3);
            const std::set<int> distinct(ids.begin(), ids.end());
            EXPECT_EQ(distinct.size(), 3u) << "seed " << seed << " pass " << pass;
            EXPECT_FALSE(distinct.count(ended)) << "seed " << seed << " pass " << pass;
            ended = ids.back();
        }
    }
}

TEST(QuibRandomIdGeneratorTest, NeverTheSameIdTwiceInARow) {
    eng::Random::Seed(11);
    // One id is left out here because it can only repeat itself.
    for (int n : {2, 3, 5, 9}) {
        QuibRandomIdGenerator generator(n);
        int last = generator.RandomId();
        for (int i = 0; i < 2000; ++i) {
            const int id = generator.RandomId();
            ASSERT_NE(id, last) << n << " ids, draw " << i;
            ASSERT_TRUE(id >= 0 && id < n);
            last = id;
        }
    }
}

TEST(QuibRandomIdGeneratorTest, SeededRunsRepeat) {
    eng::Random::Seed(42);
    QuibRandomIdGenerator a(6);
    const std::vector<int> first = Draw(a, 30);
    // Seeded again before the second generator is built, so both start from the same random state.
    eng::Random::Seed(42);
    QuibRandomIdGenerator b(6);
    EXPECT_EQ(Draw(b, 30), first);
}

TEST(QuibRandomIdGeneratorTest, NoIdsOrOneId) {
    struct Case {
        const char* what;
        int count;
        int expected;
    } cases[] = {{"no ids", 0, -1}, {"a negative count", -3, -1}, {"one id", 1, 0}};
    // Without ids the result is -1 on each draw. A single id returns 0 each time, the one case
    // where repeats are allowed.
    for (const Case& c : cases) {
        QuibRandomIdGenerator generator(c.count);
        for (int i = 0; i < 5; ++i) EXPECT_EQ(generator.RandomId(), c.expected) << c.what;
    }
}

TEST(QuibRandomIdGeneratorTest, ResetStartsAFullPass) {
    eng::Random::Seed(9);
    QuibRandomIdGenerator generator(3);
    (void)Draw(generator, 4);
    // Four draws use up the first pass of three and one id of the next, so the reset comes in the
    // middle of a pass.
    generator.Reset();
    const std::vector<int> ids = Draw(generator, 3);
    EXPECT_EQ(std::set<int>(ids.begin(), ids.end()), (std::set<int>{0, 1, 2}));
}

}  // namespace
}  // namespace kit

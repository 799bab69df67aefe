// A show's judge result: the player's stars spread over the four judges at random positions,
// and its text.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/Random.h"
#include "game/core/rules/GLDContestShowJudgeResult.h"

namespace game::test {
namespace {

// Checks that a star count becomes that many true entries among the judges, held between none and
// one per judge (6 stars give 4, -1 gives 0), and that the text form copes with an empty and a
// filled rival list. The random source is seeded just before each draw, so a failing seed can be
// replayed.
TEST(GLDContestShowJudgeResultTest, TheStarArrayHoldsOneJudgePerStar) {
    struct Case {
        int stars;
        int expected;
    };
    // Two of four judges can be picked in six ways, so more than one distinct array over the eight
    // seeds shows that the positions vary.
    std::set<std::array<bool, GLDContestShowJudgeResult::JudgeCount>> twoStarArrays;
    for (const Case c : {Case{0, 0}, Case{1, 1}, Case{2, 2}, Case{4, 4}, Case{6, 4}, Case{-1, 0}}) {
        for (uint32_t seed = 1; seed <= 8; ++seed) {
            eng::Random::Seed(seed);
            GLDContestShowJudgeResult result;
            result.PlayerStars = c.stars;
            const auto judges = result.GetStarArray();
            EXPECT_EQ(std::count(judges.begin(), judges.end(), true), c.expected)
                << c.stars << " stars, seed " << seed;
            if (c.stars == 2) twoStarArrays.insert(judges);
        }
    }
    EXPECT_GT(twoStarArrays.size(), 1u) << "the judges are drawn, not taken in order";
}

TEST(GLDContestShowJudgeResultTest, ReadsAsText) {
    GLDContestShowJudgeResult result;
    result.PlayerStars = 2;
    EXPECT_EQ(result.ToString(), "PlayerStars: 2, AiStars: { }");
    result.AiStars = {1, 3};
    EXPECT_EQ(result.ToString(), "PlayerStars: 2, AiStars: { 1, 3}");
}

}  // namespace
}  // namespace game::test

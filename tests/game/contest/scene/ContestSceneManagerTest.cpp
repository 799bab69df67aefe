// The order of a show's steps: the walk-in comes second, the rating ends the chain, and a step
// outside the order leads nowhere.
#include <gtest/gtest.h>

#include "game/contest/scene/ContestSceneManager.h"

namespace game::test {
namespace {

using Step = ContestSceneStep;

TEST(ContestSceneManagerSteps, EachStepLeadsToTheNextOfTheOrder) {
    struct Case {
        const char* what;
        Step step;
        Step next;
    };
    const Case cases[] = {
        {"the board", Step::Competitor, Step::Admission},
        {"the walk-in, numbered 4", Step::Admission, Step::SelectType},
        {"the type choice", Step::SelectType, Step::SelectStep},
        {"the move choice", Step::SelectStep, Step::ScreenShot},
        {"the pose picture", Step::ScreenShot, Step::Dance},
        {"the dance", Step::Dance, Step::Rater},
        {"the rating, last", Step::Rater, Step::Null},
        {"no step", Step::Null, Step::Null},
        {"a value outside the steps", static_cast<Step>(42), Step::Null},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ContestSceneManager::GetNextStep(c.step), c.next) << c.what;
}

}  // namespace
}  // namespace game::test

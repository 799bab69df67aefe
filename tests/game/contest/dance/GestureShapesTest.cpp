/*
 * Player-like strokes go through the recogniser's loaded templates here, and the scores that come
 * back are turned into a judgement by the rules engine. Templates have to be loaded before a
 * stroke is recognised, so each test starts by loading them. The first two tests compare a shape's
 * score on its own template with its scores on the others, over every player variant. The last one
 * narrows the loaded set to what a single prompt asks for.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/contest/dance/DanceFixture.h"
#include "game/contest/dance/DrawConfigData.h"
#include "game/core/rules/GLDContestUnit.h"
#include "support/PlayerStrokes.h"
#include "support/ShippedShapes.h"

namespace game::test {

namespace {

using shape::test::DrawnPoints;
using shape::test::kPlayerVariants;
using shape::test::kShapes;
using shape::test::PlayerStroke;
using shape::test::TemplateName;

class GestureShapesTest : public DanceFixture {
protected:
    shape::Result Recognise(const std::string& shape, const shape::test::StrokeVariant& variant) {
        return recognizer->Recognize(PlayerStroke(DrawnPoints(shape), variant, {960, 540}));
    }
    // The rules engine's judgement of the score for the shape (1..10).
    GLDGestureJudgeType Judge(float score, int32_t shapeNumber) {
        // The cast cuts off the fraction, so a score of 0.638 is judged as 63 and not as 64.
        return Rules().ContestUnit().CommitGesturePerformance(static_cast<int32_t>(score * 100),
                                                              shapeNumber);
    }
};

TEST_F(GestureShapesTest, EachShapeAsAPlayerTracesItIsBestOnItsOwnTemplateAndGood) {
    LoadAllTemplates();
    for (int32_t i = 0; i < static_cast<int32_t>(std::size(kShapes)); ++i) {
        const std::string shape = kShapes[i];
        for (const auto& variant : kPlayerVariants) {
            const shape::Result result = Recognise(shape, variant);
            const float own = result.Score(TemplateName(shape));
            for (const char* other : kShapes) {
                // One side is a std::string, so this compares the text and not the pointers.
                if (other == shape) continue;
                EXPECT_GT(own, result.Score(TemplateName(other)))
                    << shape << " " << variant.what << " vs " << other;
            }
            // Shape numbers start at 1 while the array starts at 0, so the order of kShapes has to
            // match the rules engine's numbering.
            EXPECT_GE(Judge(own, i + 1), GLDGestureJudgeType::Good)
                << shape << " " << variant.what << " scores " << own;
        }
    }
}

// The shipped templates keep v and w apart below OK; the round and the straight shapes still
// score OK against each other (0.42 .. 0.63), but the shape drawn wins clearly.
TEST_F(GestureShapesTest, LookAlikeShapesLoseClearlyToTheShapeDrawn) {
    LoadAllTemplates();
    constexpr float kMargin = 0.15f;
    struct Case {
        const char* stroke;
        const char* against;
        // This is the number of the template compared against, not of the stroke: a drawn v is
        // judged as shape 10, the w.
        int32_t againstNumber;
        bool belowOK;
    } cases[] = {
        {"v", "w", 10, true},       {"w", "v", 1, true},        {"o", "c", 6, false},
        {"c", "o", 2, false},       {"one", "l", 4, false},     {"l", "one", 3, false},
        {"one", "slash", 5, false}, {"slash", "one", 3, false}, {"l", "slash", 5, false},
        {"slash", "l", 4, false},
    };
    for (const auto& c : cases) {
        for (const auto& variant : kPlayerVariants) {
            const shape::Result result = Recognise(c.stroke, variant);
            const float score = result.Score(TemplateName(c.against));
            EXPECT_GT(result.Score(TemplateName(c.stroke)) - score, kMargin)
                << c.stroke << " against " << c.against << " " << variant.what;
            // The margin applies to every pair, but the Wrong judgement is demanded only of v and
            // w.
            if (!c.belowOK) continue;
            EXPECT_EQ(Judge(score, c.againstNumber), GLDGestureJudgeType::Wrong)
                << c.stroke << " against " << c.against << " " << variant.what << " scores "
                << score;
        }
    }
}

TEST_F(GestureShapesTest, APromptsTemplatesReplaceTheRecognisersOnePerShape) {
    struct Case {
        const char* what;
        int32_t id;
        int templates;
        const char* shape;  // one the prompt asks for
    };
    const Case cases[] = {
        {"one shape", 4, 1, "l"},
        {"two shapes", 307, 2, "z"},
        {"an id naming no prompt", 1111, 0, nullptr},
        {"no shape", 0, 0, nullptr},
    };
    const DrawConfigData config;
    for (const Case& c : cases) {
        // Loading the full set again for each case shows that the prompt's templates replace it:
        // id 1111 must leave 0, not the full set.
        LoadAllTemplates();
        config.LoadTemplates(*recognizer, c.id);
        EXPECT_EQ(recognizer->TemplateCount(), c.templates) << c.what;
        if (c.shape) {
            const auto stroke = PlayerStroke(DrawnPoints(c.shape), kPlayerVariants[0], {0, 0});
            EXPECT_GT(recognizer->Recognize(stroke).Score(TemplateName(c.shape)), 0) << c.what;
        }
    }
}

}  // namespace

}  // namespace game::test

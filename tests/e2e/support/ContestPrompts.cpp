/*
 * Turns a gesture id into its list of shapes and traces them one after another on the engine, at
 * most `count` of them.
 */
#include "ContestPrompts.h"

#include <gtest/gtest.h>

#include <string>

#include "game/contest/dance/DrawConfigData.h"
#include "support/PlayerStrokes.h"
#include "support/ShippedShapes.h"

namespace e2e {

void TracePromptShapes(eng::test::TestEngine& engine, int32_t gestureId, std::size_t count) {
    std::string why;
    const game::DrawConfigData config;
    const auto shapes = config.GestureShapes(gestureId, why);
    ASSERT_TRUE(shapes) << why;
    for (std::size_t i = 0; i < shapes->size() && i < count; ++i) {
        // Shape ids count from 1 and names from 0, so shape 3 uses name 2.
        const auto stroke = shape::test::PlayerStroke(
            shape::test::DrawnPoints(config.GetGesturesName((*shapes)[i] - 1)),
            shape::test::kPlayerVariants[1], {900, 560});
        shape::test::TraceStroke(engine, shape::test::Faster(stroke, 3));
    }
}

}  // namespace e2e

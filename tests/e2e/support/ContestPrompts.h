#pragma once
// The player answering a gesture prompt of the dance: the shapes of the prompt's id traced in
// order with one finger, as a player draws them.
#include <cstddef>
#include <cstdint>
#include <limits>

#include "engine/test/TestEngine.h"

namespace e2e {

// The first `count` shapes, all by default; a test failure when the id names no shapes.
void TracePromptShapes(eng::test::TestEngine& engine, int32_t gestureId,
                       std::size_t count = std::numeric_limits<std::size_t>::max());

}  // namespace e2e

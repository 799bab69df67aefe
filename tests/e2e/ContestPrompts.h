#pragma once
// The player answering a gesture prompt of the dance: every shape of the prompt's id traced in
// order with one finger, as a player draws them.
#include <cstdint>

#include "engine/test/TestEngine.h"

namespace e2e {

// A test failure when the id names no shapes.
void TracePromptShapes(eng::test::TestEngine& engine, int32_t gestureId);

}  // namespace e2e

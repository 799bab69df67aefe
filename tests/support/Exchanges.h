#pragma once
// Frames for tests that talk to a loopback server. Virtual seconds pass in a few real
// milliseconds, so on a busy machine an answer could come only after a time-out the test does not
// expect: each frame here waits a little for an exchange under way to end (not at all when none
// is), and a frame is never long.
#include <functional>

#include "engine/test/TestEngine.h"

namespace testsupport {

// Between two frames: a short wait for an exchange under way.
void SettleExchanges();

// Steps frames until `done` holds or `maxFrames` ran out, settling exchanges between them.
bool RunUntilAnswered(eng::test::TestEngine& engine, const std::function<bool()>& done,
                      int maxFrames);

}  // namespace testsupport

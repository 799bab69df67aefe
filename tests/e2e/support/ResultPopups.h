#pragma once
// The player leaving a contest result popup (game over, new season): she looks at it, taps its
// close button, and the map follows.
#include <functional>

#include "engine/test/TestEngine.h"

namespace e2e {

// Runs until the result popup with that key is up, runs `whileOpen`, gives the popup a second,
// taps its close button and runs until the map is the active scene; test failures otherwise.
void CloseResultPopupIntoTheMap(eng::test::TestEngine& engine, const char* popupKey,
                                const std::function<void()>& whileOpen = {});

}  // namespace e2e

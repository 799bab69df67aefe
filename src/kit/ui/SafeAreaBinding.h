#pragma once
// The screen's safe area (pixels from the bottom left), and whether anything cuts into it.
#include "engine/Geometry.h"

namespace kit {

class SafeAreaBinding {
public:
    static eng::Rect SafeArea();
    // False only when the safe area is (about) the whole screen.
    [[nodiscard]] static bool IsSafeAreaInserts();
};

}  // namespace kit

/*
 * Reads the safe area from the engine and compares it with the full screen, allowing for float
 * rounding.
 */
#include "kit/ui/SafeAreaBinding.h"

#include <algorithm>
#include <cmath>

#include "engine/gfx/Screen.h"

namespace kit {

namespace {

// Equal within float rounding of the larger value.
bool Approximately(float a, float b) {
    // At 1080 the tolerance is about 0.001; the tiny floor lets two zeros pass the strict
    // comparison.
    return std::fabs(a - b) <
           std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 8 * 1.1754944e-38f);
}

}  // namespace

eng::Rect SafeAreaBinding::SafeArea() { return eng::Screen::SafeArea(); }

bool SafeAreaBinding::IsSafeAreaInserts() {
    const eng::Rect safe = SafeArea();
    return !(Approximately(safe.x, 0) && Approximately(safe.y, 0) &&
             Approximately(safe.width, static_cast<float>(eng::Screen::Width())) &&
             Approximately(safe.height, static_cast<float>(eng::Screen::Height())));
}

}  // namespace kit

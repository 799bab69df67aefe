/*
 * Moves the ring's fill to and fro, one Step per wait of the routine started in OnStarted.
 */
#include "kit/ui/CircularProgressBar.h"

namespace kit {

void CircularProgressBar::OnStarted() { StartRoutine(FillCoro()); }

void CircularProgressBar::Step() {
    eng::Image* image = progressBarFront.Get();
    if (!image) return;
    const float fill = image->FillAmount();
    // Tests the direction too, so the bar leaves the end after turning: at 0 the direction becomes
    // -1 and the next step adds 0.012.
    if ((fill <= 0 && fillDirection > 0) || (fill >= 1 && fillDirection < 0)) {
        image->fillClockwise = !image->fillClockwise;
        fillDirection = -fillDirection;
        return;
    }
    image->SetFillAmount(fill - resolution * speed * static_cast<float>(fillDirection));
}

eng::Routine CircularProgressBar::FillCoro() {
    for (;;) {
        Step();
        co_yield eng::Seconds{resolution};
    }
}

}  // namespace kit

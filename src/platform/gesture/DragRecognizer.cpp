/*
 * Compares pixel distances: 0.5 cm at 254 dpi is 50.
 */
#include "platform/gesture/DragRecognizer.h"

namespace gest {

bool DragRecognizer::PastThreshold() const {
    return (Centre() - StartCentre()).Magnitude() > MoveTolerance * PixelsPerCm();
}

}  // namespace gest

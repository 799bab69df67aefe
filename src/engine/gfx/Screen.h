#pragma once
// The device's screen: its size in pixels, its density and the safe area (the part no notch or
// rounded corner covers, in pixels from the bottom left). Headless, these are settings: each
// engine starts from its options (1920 x 1080 at 320 dpi, all of it safe) until a driver or a
// test sets others.
#include "engine/Geometry.h"

namespace eng {

enum class ScreenOrientation { Portrait = 1, PortraitUpsideDown = 2, LandscapeLeft = 3 };

class Screen {
public:
    static int Width() { return width_; }
    static int Height() { return height_; }
    static float Dpi() { return dpi_; }
    static Rect SafeArea() { return safeArea_; }
    // Headless, the device is held as its size says: taller than wide is portrait.
    static ScreenOrientation Orientation() {
        return height_ > width_ ? ScreenOrientation::Portrait : ScreenOrientation::LandscapeLeft;
    }

    // A new size makes the whole screen safe again.
    static void SetSize(int width, int height);
    // Densities of zero or less (or not finite) read as unknown: 0.
    static void SetDpi(float dpi);
    // Clamped to the screen; an area outside it leaves an empty rectangle at its nearest edge.
    static void SetSafeArea(Rect area);

private:
    static inline int width_ = 1920;
    static inline int height_ = 1080;
    static inline float dpi_ = 320;
    static inline Rect safeArea_{0, 0, 1920, 1080};
};

}  // namespace eng

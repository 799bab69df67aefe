#pragma once
// The size of the device's screen in pixels. Headless, it is a setting: 1280 x 720 until a driver
// or a test sets another.
namespace eng {

class Screen {
public:
    static int Width() { return width_; }
    static int Height() { return height_; }
    static void SetSize(int width, int height);

private:
    static inline int width_ = 1280;
    static inline int height_ = 720;
};

}  // namespace eng

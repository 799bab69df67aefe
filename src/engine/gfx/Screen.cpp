#include "engine/gfx/Screen.h"

#include <algorithm>

namespace eng {

void Screen::SetSize(int width, int height) {
    width_ = std::max(1, width);
    height_ = std::max(1, height);
}

}  // namespace eng

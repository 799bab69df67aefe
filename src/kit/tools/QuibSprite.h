#pragma once
// Loads a sprite by resource path into a UI image.
#include <string_view>

namespace eng {
class Image;
}

namespace kit {

class QuibSprite {
public:
    // When no sprite is found, logs the name followed by " : not sprite" and leaves the image as
    // it was; otherwise sets it, and with pNativeSize sizes the image to the sprite.
    static void SetSprite(eng::Image& image, std::string_view name, bool pNativeSize);
    static void SetSpriteWithRealPath(eng::Image& image, std::string_view path, bool pNativeSize);
    // Sizes the image's rectangle to its sprite's pixels; nothing without a sprite.
    static void SetNativeSize(eng::Image& image);
};

}  // namespace kit

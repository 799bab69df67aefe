#pragma once
// Grey tints: red, green and blue all set to value / 255, alpha kept.
namespace eng {
class Image;
class SceneObject;
}  // namespace eng

namespace kit {

class QBDark {
public:
    static void SetImage(eng::Image* image, int value);
    // The object's image; nothing for a null object or one without an image.
    static void SetImage(eng::SceneObject* obj, int value);
};

}  // namespace kit

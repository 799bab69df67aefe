/*
 * Tints UI images grey; the object overload finds the image and leaves the null check to the
 * other.
 */
#include "kit/base/QBDark.h"

#include "engine/SceneObject.h"
#include "engine/ui/Graphic.h"

namespace kit {

void QBDark::SetImage(eng::Image* image, int value) {
    if (!image) return;
    // 255 gives 1.0 and 51 gives 0.2.
    const float grey = static_cast<float>(value) / 255.0f;
    image->color = {grey, grey, grey, image->color.a};
}

void QBDark::SetImage(eng::SceneObject* obj, int value) {
    if (obj) SetImage(obj->GetComponent<eng::Image>(), value);
}

}  // namespace kit

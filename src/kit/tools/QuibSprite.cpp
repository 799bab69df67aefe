/*
 * Both setters pass through Apply, which loads the sprite, assigns it and optionally resizes the
 * image. A name and a real path are handled alike: each goes to the resource manager unchanged.
 */
#include "kit/tools/QuibSprite.h"

#include <string>

#include "engine/Console.h"
#include "engine/SceneObject.h"
#include "engine/gfx/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiRect.h"
#include "kit/resources/ResourceManager.h"

namespace kit {

namespace {

void Apply(eng::Image& image, std::string_view path, bool nativeSize) {
    std::shared_ptr<eng::Sprite> sprite = ResourceManager::Load<eng::Sprite>(path);
    if (!sprite) {
        eng::Console::LogError(std::string(path) + " : not sprite");
        return;
    }
    // Must come before SetNativeSize, which reads the size from the image's current sprite.
    image.sprite = sprite;
    if (nativeSize) QuibSprite::SetNativeSize(image);
}

}  // namespace

void QuibSprite::SetNativeSize(eng::Image& image) {
    if (!image.sprite) return;
    // The sprite's pixel size, one pixel a UI unit.
    if (eng::UiRect* rect = image.Owner()->GetComponent<eng::UiRect>()) {
        // A sprite of 64 by 32 pixels gives a size delta of {64, 32}; an image without a UiRect
        // keeps its size.
        const eng::Rect pixels = image.sprite->GetRect();
        rect->SetSizeDelta({pixels.width, pixels.height});
    }
}

void QuibSprite::SetSprite(eng::Image& image, std::string_view name, bool pNativeSize) {
    Apply(image, name, pNativeSize);
}

void QuibSprite::SetSpriteWithRealPath(eng::Image& image, std::string_view path, bool pNativeSize) {
    Apply(image, path, pNativeSize);
}

}  // namespace kit

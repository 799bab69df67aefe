#include "kit/localisation/LocalizedTarget.h"

#include "engine/gfx/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiRect.h"
#include "kit/localisation/QuibLocalization.h"
#include "kit/resources/ResourceManager.h"

namespace kit {

void LocalizedTarget::Localize(eng::SceneObject& object, std::string& key, bool resetImageSize) {
    if (key.empty()) {
        if (auto* text = object.GetComponent<eng::Text>()) key = text->text;
    }
    if (!key.empty()) Apply(object, QuibLocalization::Get(key), resetImageSize);
}

void LocalizedTarget::Apply(eng::SceneObject& object, const std::string& value,
                            bool resetImageSize) {
    if (value.empty()) return;
    if (auto* text = object.GetComponent<eng::Text>()) text->text = value;
    auto* image = object.GetComponent<eng::Image>();
    if (!image) return;
    std::shared_ptr<eng::Sprite> sprite = ResourceManager::Load<eng::Sprite>(value);
    if (!sprite) return;
    image->sprite = sprite;
    if (!resetImageSize) return;
    if (auto* rect = object.GetComponent<eng::UiRect>()) {
        const eng::Rect native = sprite->GetRect();
        rect->SetSizeDelta({native.width, native.height});
    }
}

}  // namespace kit

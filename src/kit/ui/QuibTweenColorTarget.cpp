/*
 * Looks up the coloured component once, at construction, and sends each set or tween to it. At
 * most one of the two pointers is non-null, so the methods test the graphic first and the renderer
 * next. With neither, the setters do nothing and the tween calls return an empty tween.
 */
#include "kit/ui/QuibTweenColorTarget.h"

#include "engine/SceneObject.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/Renderer.h"
#include "engine/ui/Graphic.h"

namespace kit {

QuibTweenColorTarget::QuibTweenColorTarget(const eng::SceneObject& object) {
    graphic_ = object.GetComponent<eng::Image>();
    if (!graphic_) graphic_ = object.GetComponent<eng::Text>();
    if (!graphic_) renderer_ = object.GetComponent<eng::Renderer>();
}

void QuibTweenColorTarget::SetColor(eng::Color color) const {
    if (graphic_) {
        graphic_->color = color;
    } else if (renderer_) {
        // Skipped when the renderer yields no material.
        if (const auto material = renderer_->GetMaterial()) material->SetColorValue(color);
    }
}

void QuibTweenColorTarget::SetAlpha(float alpha) const {
    if (graphic_) {
        graphic_->color.a = alpha;
    } else if (renderer_) {
        if (const auto material = renderer_->GetMaterial()) {
            // The material's colour is read and written whole, so the other channels are fetched
            // first to keep them.
            eng::Color color = material->GetColorValue();
            color.a = alpha;
            material->SetColorValue(color);
        }
    }
}

tween::Tween QuibTweenColorTarget::TweenColor(eng::Color to, float time) const {
    if (graphic_) return tween::Tweener::Current().Color(*graphic_, to, time);
    if (renderer_) return tween::Tweener::Current().Color(*renderer_, to, time);
    return {};
}

tween::Tween QuibTweenColorTarget::TweenAlpha(float to, float time) const {
    if (graphic_) return tween::Tweener::Current().Alpha(*graphic_, to, time);
    if (renderer_) return tween::Tweener::Current().Alpha(*renderer_, to, time);
    return {};
}

}  // namespace kit

#pragma once
// What the colour and alpha tweens colour: the UI image on the object, else its UI text, else its
// renderer's material; nothing when the object has none of the three.
#include "engine/Math.h"
#include "platform/tween/Tweener.h"

namespace eng {
class Graphic;
class Renderer;
class SceneObject;
}  // namespace eng

namespace kit {

class QuibTweenColorTarget {
public:
    explicit QuibTweenColorTarget(const eng::SceneObject& object);

    [[nodiscard]] bool Exists() const { return graphic_ || renderer_; }
    void SetColor(eng::Color color) const;
    void SetAlpha(float alpha) const;
    [[nodiscard]] tween::Tween TweenColor(eng::Color to, float time) const;
    [[nodiscard]] tween::Tween TweenAlpha(float to, float time) const;

private:
    eng::Graphic* graphic_ = nullptr;
    eng::Renderer* renderer_ = nullptr;
};

}  // namespace kit

/*
 * Gives the image its own material at start and lets a tween drive that material's tint and
 * saturation. Without an image or a material, m_Mat stays empty and Play does nothing.
 */
#include "devtools/buttons/GreyTest.h"

#include "engine/Console.h"
#include "engine/SceneObject.h"
#include "engine/ui/Graphic.h"
#include "platform/tween/Tweener.h"

namespace devtools {

void GreyTest::OnStarted() {
    eng::Image* image = Owner()->GetComponent<eng::Image>();
    if (!image || !image->material) {
        eng::Console::LogWarning("GreyTest - " + Owner()->Name() + " has no image material");
        return;
    }
    // A copy, so that the other images drawn with the same material keep their look.
    m_Mat = image->material->Clone();
    // Without this the tween would change a copy that the image does not draw with.
    image->material = m_Mat;
    Play();
}

void GreyTest::Play() {
    if (!m_Mat) return;
    // The material and the colour are captured by value: the tween keeps the material alive, and a
    // later change of `color` does not reach a running tween.
    tween::Tweener::Current().Value(
        *Owner(), 0.0f, 1.0f, time, [material = m_Mat, target = color](float t) {
            const eng::Color white = eng::Color::White();
            // A linear mix per channel: with a target red of 0.2 and t at 0.5, red is 1 + (0.2 -
            // 1) * 0.5 = 0.6.
            material->SetColor(
                "_Color", {white.r + (target.r - white.r) * t, white.g + (target.g - white.g) * t,
                           white.b + (target.b - white.b) * t, white.a + (target.a - white.a) * t});
            material->SetFloat("_Saturation", -t);
        });
}

}  // namespace devtools

/*
 * Redirects the main camera into a texture when the out-phase starts and paints that texture over
 * the screen until the transition is done.
 */
#include "presentation/scenes/SceneCrossfade.h"

#include "engine/gfx/Camera.h"
#include "engine/gfx/Overlay.h"
#include "engine/gfx/Screen.h"

namespace presentation {

void SceneCrossfade::OnActivate() {
    _targetTexture =
        std::make_shared<eng::RenderTarget>(eng::Screen::Width(), eng::Screen::Height(), 24);
    // The target is made first so that it exists whatever the base activation sets going.
    SceneTransition::OnActivate();
}

void SceneCrossfade::OnStartTransitionOut() {
    if (eng::Camera* camera = eng::Camera::Main()) camera->SetTargetTexture(_targetTexture);
}

void SceneCrossfade::DrawOverlay() {
    if (_stage == Stage::Inactive || _stage == Stage::Done || !_targetTexture) return;
    // A progress of 0.25 in the in-phase draws the old picture at a quarter opacity.
    const float opacity = _stage == Stage::In ? _progress : 1.0f;
    const eng::Color before = eng::Overlay::GetColor();
    eng::Overlay::SetDepth(0);
    eng::Overlay::SetColor({before.r, before.g, before.b, opacity});
    eng::Overlay::DrawTexture(
        {0, 0, static_cast<float>(eng::Screen::Width()), static_cast<float>(eng::Screen::Height())},
        _targetTexture);
    eng::Overlay::SetColor(before);
}

}  // namespace presentation

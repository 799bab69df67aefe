/*
 * Covers the screen with a single stretched texel tinted in the fade colour, its alpha following
 * the transition's progress.
 */
#include "presentation/scenes/SceneFadeOutIn.h"

#include "engine/gfx/Overlay.h"
#include "engine/gfx/Screen.h"

namespace presentation {

void SceneFadeOutIn::OnStarted() {
    _texture = std::make_shared<eng::Texture2D>(1, 1, eng::TextureFormat::RGB24, false);
    _rect = {0, 0, static_cast<float>(eng::Screen::Width()),
             static_cast<float>(eng::Screen::Height())};
}

// At progress 0.3 in the out-phase this gives 0.3, or 1 with `fadeOut` off; stages other than Out
// and In use the progress as it is.
float SceneFadeOutIn::Opacity() const {
    if (!fadeOut && _stage == Stage::Out) return 1;
    if (!fadeIn && _stage == Stage::In) return 1;
    return _progress;
}

void SceneFadeOutIn::DrawOverlay() {
    if (!_texture) return;  // not started yet
    const eng::Color before = eng::Overlay::GetColor();
    eng::Overlay::SetDepth(0);
    eng::Overlay::SetColor({fadeColor.r, fadeColor.g, fadeColor.b, Opacity()});
    eng::Overlay::DrawTexture(_rect, _texture);
    eng::Overlay::SetColor(before);
}

}  // namespace presentation

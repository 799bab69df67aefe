/*
 * Maps progress onto the value range and writes it to the image, redrawing from Tick when progress
 * differs from the value last shown.
 */
#include "game/core/common/UIImageProgressBar.h"

#include <algorithm>

#include "engine/SceneObject.h"
#include "engine/ui/UiRect.h"

namespace game {

float UIImageProgressBar::DisplayedValue() const {
    const float t = std::clamp(_progress, 0.0f, 1.0f);
    // With a range of 0.2 to 1, a progress of 0.5 shows as 0.6; progress above 1 shows as 1.
    return _valueRange.x + (_valueRange.y - _valueRange.x) * t;
}

void UIImageProgressBar::OnStarted() { Show(); }

void UIImageProgressBar::Tick() {
    if (_progress != _lastProgress) Show();
}

void UIImageProgressBar::Show() {
    // Recorded even without an image, so Tick does not retry each frame.
    _lastProgress = _progress;
    eng::Image* image = _valueImage.Get();
    if (!image) return;
    const float value = DisplayedValue();
    if (image->type == eng::ImageType::Filled) {
        image->SetFillAmount(value);
        return;
    }
    if (eng::UiRect* rect = eng::UiRect::Of(*image->Owner())) {
        rect->SetAnchorMax({value, rect->AnchorMax().y});
    }
}

}  // namespace game

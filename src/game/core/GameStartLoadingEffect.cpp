/*
 * Moves a loading bar by the clock, not by real progress. TransitionIn sets the first value, lets
 * a tween feed SetValue and waits for the same length of time before it calls back.
 */
#include "game/core/GameStartLoadingEffect.h"

#include <cmath>
#include <string>

#include "engine/SceneObject.h"
#include "platform/tween/Tweener.h"

namespace game {

void GameStartLoadingEffect::OnStarted() {
    if (_autoLoading) StartRoutine(TransitionIn({}));
}

void GameStartLoadingEffect::SetValue(float v) {
    if (_fillImage) _fillImage->SetFillAmount(v);
    // The percentage comes from the fill the image reports, or from v when there is no image. The
    // positions use v itself.
    const float fill = _fillImage ? _fillImage->FillAmount() : v;
    if (_loadingValueText) {
        _loadingValueText->text = std::to_string(static_cast<int>(std::trunc(fill * 100))) + "%";
        // At v = 0.5 the label sits at x = -125 and the bar's end image at x = 0. Over the whole
        // run the label goes from -250 to 0, the end image from -250 to 250.
        _loadingValueText->Owner()->GetTransform().SetLocalPosition({250 * v - 250, 6, 0});
    }
    if (_barImage) _barImage->Owner()->GetTransform().SetLocalPosition({500 * v - 250, 6, 0});
}

eng::Routine GameStartLoadingEffect::TransitionIn(std::function<void()> endAction) {
    SetValue(_loadingStartValue);
    tween::Tweener::Current().Value(*Owner(), _loadingStartValue, _loadingEndtValue, _pTime,
                                    [this](float v) { SetValue(v); });
    co_yield eng::Seconds{_pTime};
    // The callback runs before the object is destroyed, so it can still use the bar.
    if (endAction) endAction();
    if (!_autoLoading) DestroyLoading();
}

void GameStartLoadingEffect::DestroyLoading() { eng::SceneObject::Destroy(Owner()); }

}  // namespace game

/*
 * Supplies the base class's start and run steps for a UI rectangle, which is looked up anew on
 * each call.
 */
#include "kit/ui/QuibTweenAnchoredPosition.h"

#include "engine/SceneObject.h"
#include "engine/ui/UiRect.h"

namespace kit {

void QuibTweenAnchoredPosition::TweenInit(bool reversed) {
    if (auto* rect = eng::UiRect::Of(*Owner())) {
        rect->SetAnchoredPosition3D(reversed ? positionRange.To() : positionRange.From());
    }
}

tween::Tween QuibTweenAnchoredPosition::TweenRun(bool towardTo, float time) {
    auto* rect = eng::UiRect::Of(*Owner());
    // An empty tween makes the base run the end action at once and report false.
    if (!rect) return {};
    return tween::Tweener::Current().AnchoredPosition(
        *rect, towardTo ? positionRange.To() : positionRange.From(), time);
}

}  // namespace kit

/*
 * Chains two tweens, a fade of the content and a run of the bar, in opposite orders for the way in
 * and the way out. Each second step is started by the end action of the first, and the caller's
 * action is handed on to the second. RunTween is the common end of both paths and settles
 * cancelling, zero times and completion.
 */
#include "game/core/common/UIFullScreenTransition.h"

#include <cmath>
#include <utility>

#include "engine/SceneObject.h"
#include "platform/tween/Tweener.h"

namespace game {

void UIFullScreenTransition::TransitionIn(Action endAction) {
    InitContent();
    InitProgressBar();
    // Cancelling the fade also drops the bar run and the caller's action, since both hang on its
    // end action.
    TweenContent(1, _bgTweenTime, [this, endAction = std::move(endAction)]() mutable {
        TweenProgressBar(_inProgress, BarTime(_inProgress), std::move(endAction));
    });
}

void UIFullScreenTransition::TransitionOut(Action endAction) {
    // The time assumes that the bar stands at _inProgress. With a stop point of 0.4 and a pace of
    // 2, the bar takes 0.2 seconds on the way in and 0.3 on the way out.
    TweenProgressBar(1, BarTime(1 - _inProgress),
                     [this, endAction = std::move(endAction)]() mutable {
                         TweenContent(0, _bgTweenTime, std::move(endAction));
                     });
}

void UIFullScreenTransition::InitContent() {
    if (_contentGroup) _contentGroup->alpha = 0;
}

void UIFullScreenTransition::InitProgressBar() {
    if (_progressBar) _progressBar->SetProgress(0);
}

void UIFullScreenTransition::TweenContent(float alpha, float time, Action endAction) {
    eng::CanvasGroup* group = _contentGroup.Get();
    if (!group) {
        if (endAction) endAction();
        return;
    }
    RunTween(
        *group->Owner(), group->alpha, alpha, time,
        [content = eng::Ref<eng::CanvasGroup>(group)](float value) {
            if (content) content->alpha = value;
        },
        std::move(endAction));
}

void UIFullScreenTransition::TweenProgressBar(float progress, float time, Action endAction) {
    UIImageProgressBar* bar = _progressBar.Get();
    if (!bar) {
        if (endAction) endAction();
        return;
    }
    RunTween(
        *bar->Owner(), bar->Progress(), progress, time,
        [target = eng::Ref<UIImageProgressBar>(bar)](float value) {
            if (target) target->SetProgress(value);
        },
        std::move(endAction));
}

void UIFullScreenTransition::RunTween(eng::SceneObject& object, float from, float to, float time,
                                      std::function<void(float)> apply, Action endAction) {
    tween::Tweener& tweener = tween::Tweener::Current();
    // Cancelled before the time is checked, or an older tween could overwrite the end value that
    // is set at once below.
    tweener.Cancel(object);
    // A time of no length (or a pace of none) ends at once rather than leaving the switch waiting.
    if (!(time > 0) || !std::isfinite(time)) {
        apply(to);
        if (endAction) endAction();
        return;
    }
    tweener.Value(object, from, to, time, std::move(apply))
        .SetIgnoreTimeScale(_tweenIgnoreTimeScale)
        .OnComplete(std::move(endAction));
}

}  // namespace game

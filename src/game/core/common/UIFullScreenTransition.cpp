#include "game/core/common/UIFullScreenTransition.h"

#include <utility>

#include "engine/SceneObject.h"
#include "platform/tween/Tweener.h"

namespace game {

void UIFullScreenTransition::TransitionIn(Action endAction) {
    InitContent();
    InitProgressBar();
    TweenContent(1, _bgTweenTime, [this, endAction = std::move(endAction)]() mutable {
        TweenProgressBar(_inProgress, BarTime(_inProgress), std::move(endAction));
    });
}

void UIFullScreenTransition::TransitionOut(Action endAction) {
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
    tween::Tweener& tweener = tween::Tweener::Current();
    tweener.Cancel(*group->Owner());
    tweener
        .Value(*group->Owner(), group->alpha, alpha, time,
               [content = eng::Ref<eng::CanvasGroup>(group)](float value) {
                   if (content) content->alpha = value;
               })
        .SetIgnoreTimeScale(_tweenIgnoreTimeScale)
        .OnComplete(std::move(endAction));
}

void UIFullScreenTransition::TweenProgressBar(float progress, float time, Action endAction) {
    UIImageProgressBar* bar = _progressBar.Get();
    if (!bar) {
        if (endAction) endAction();
        return;
    }
    tween::Tweener& tweener = tween::Tweener::Current();
    tweener.Cancel(*bar->Owner());
    tweener
        .Value(*bar->Owner(), bar->Progress(), progress, time,
               [target = eng::Ref<UIImageProgressBar>(bar)](float value) {
                   if (target) target->SetProgress(value);
               })
        .SetIgnoreTimeScale(_tweenIgnoreTimeScale)
        .OnComplete(std::move(endAction));
}

}  // namespace game

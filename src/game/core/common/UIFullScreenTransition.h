#pragma once
// The full-screen loading panel: in, its content fades in and then its bar runs to the stop
// point; out, the bar runs to the end and then the content fades out. Each bar tween lasts its
// distance in progress units over the bar's pace. A new fade or bar tween cancels the running
// one of its object, whose end action then never runs.
#include <functional>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "game/core/common/UIImageProgressBar.h"

namespace game {

class UIFullScreenTransition : public eng::Behaviour {
public:
    using Action = std::function<void()>;

    template <class V>
    void Fields(V& v) {
        v("_contentGroup", _contentGroup);
        v("_progressBar", _progressBar);
        v("_bgTweenTime", _bgTweenTime);
        v("_inProgress", _inProgress);
        v("_progressTweenTime", _progressTweenTime);
        v("_tweenIgnoreTimeScale", _tweenIgnoreTimeScale);
    }

    float InProgress() const { return _inProgress; }
    void SetInProgress(float progress) { _inProgress = progress; }
    // These are owned by the world; null once gone.
    eng::CanvasGroup* ContentGroup() const { return _contentGroup.Get(); }
    UIImageProgressBar* ProgressBar() const { return _progressBar.Get(); }

    void TransitionIn(Action endAction);
    void TransitionOut(Action endAction);
    void InitContent();
    void InitProgressBar();
    // Without a content group or a bar the end action runs at once; so it does, after the end
    // value is set, for a time that is not above 0.
    void TweenContent(float alpha, float time, Action endAction);
    void TweenProgressBar(float progress, float time, Action endAction);

private:
    float BarTime(float distance) const { return distance / _progressTweenTime; }
    void RunTween(eng::SceneObject& object, float from, float to, float time,
                  std::function<void(float)> apply, Action endAction);

    eng::Ref<eng::CanvasGroup> _contentGroup;
    eng::Ref<UIImageProgressBar> _progressBar;
    float _bgTweenTime = 0.2f;
    float _inProgress = 0.01f;
    float _progressTweenTime = 1;
    bool _tweenIgnoreTimeScale = true;
};

}  // namespace game

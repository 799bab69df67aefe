#pragma once
// A number bar: a fill, a "value/full" text and an icon that flying stars aim at. Updates tween
// from the shown value; the completion fires once per init, when a tween ends at the full value.
#include <functional>

#include "engine/Ref.h"
#include "engine/ui/Graphic.h"
#include "game/core/common/UIImageProgressBar.h"
#include "presentation/views/GameView.h"

namespace game {

class StylingProgressBar : public presentation::GameView {
public:
    eng::Ref<UIImageProgressBar> bar;
    eng::Ref<eng::Text> valueText;
    eng::Ref<eng::Image> icon;
    int fullValue = 100;
    int currValue = 0;
    bool isFull = false;
    float updateTweenTime = 0.3f;
    std::function<void()> OnUpdated;
    std::function<void()> OnCompleted;

    template <class V>
    void Fields(V& v) {
        v("bar", bar);
        v("valueText", valueText);
        v("icon", icon);
        v("fullValue", fullValue);
        v("updateTweenTime", updateTweenTime);
    }

    // Clears the full mark and shows the value at once, without callbacks.
    void InitProgress(int full, int value);
    // Tweens to the value held to 0..full.
    void UpdateProgress(int value);
    // Owned by the world; null once gone.
    eng::Image* Icon() const { return icon.Get(); }

private:
    void TweenBarValue(int target);
    void UpdateBarValue(float value);
    void CheckFull();
};

}  // namespace game

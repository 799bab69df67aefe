/*
 * Moves a number bar between whole values. UpdateProgress clamps the target and tweens to it; each
 * step goes through UpdateBarValue, which keeps fill, count and text in line, and the end runs
 * OnUpdated before the full check.
 */
#include "game/styling/scene/StylingProgressBar.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/tween/Tweener.h"

namespace game {

void StylingProgressBar::InitProgress(int full, int value) {
    isFull = false;
    fullValue = full;
    UpdateBarValue(static_cast<float>(value));
}

void StylingProgressBar::UpdateProgress(int value) {
    TweenBarValue(std::clamp(value, 0, std::max(fullValue, 0)));
}

void StylingProgressBar::TweenBarValue(int target) {
    tween::Tweener& tweener = tween::Tweener::Current();
    // A cancelled tween runs no completion: stars landing close together give one.
    tweener.Cancel(*Owner());
    tweener
        .Value(*Owner(), static_cast<float>(currValue), static_cast<float>(target), updateTweenTime,
               [this](float value) { UpdateBarValue(value); })
        .OnComplete([this, target] {
            // The exact target is written before the callbacks, since CheckFull compares currValue
            // and a last step just short of the target would floor to one less.
            UpdateBarValue(static_cast<float>(target));
            if (OnUpdated) OnUpdated();
            CheckFull();
        });
}

void StylingProgressBar::UpdateBarValue(float value) {
    const float shown = std::min(value, static_cast<float>(fullValue));
    if (bar) bar->SetProgress(fullValue > 0 ? shown / static_cast<float>(fullValue) : 0.0f);
    // The fill moves smoothly while the number is floored: 3.6 of 10 fills 0.36 and reads 3/10.
    currValue = static_cast<int>(std::floor(shown));
    if (valueText) valueText->text = std::to_string(currValue) + "/" + std::to_string(fullValue);
}

void StylingProgressBar::CheckFull() {
    if (isFull || currValue < fullValue) return;
    isFull = true;
    if (OnCompleted) OnCompleted();
}

}  // namespace game

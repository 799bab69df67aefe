/*
 * Toggles a target from Tick whenever game time passes timeRecord, the deadline that all three
 * methods set.
 */
#include "kit/ui/UIAutoActive.h"

#include "engine/Time.h"

namespace kit {

void UIAutoActive::OnStarted() { timeRecord = eng::Time::GameTime() + delayTime; }

void UIAutoActive::Tick() {
    if (!targetAnimObj || stopEffect) return;
    const float now = eng::Time::GameTime();
    if (timeRecord < now) {
        targetAnimObj->SetActive(!targetAnimObj->ActiveSelf());
        // Counts from now, so one long frame causes a single flip, not several.
        timeRecord = now + timeDuration;
    }
}

void UIAutoActive::ShowEffect(bool pShow) {
    stopEffect = !pShow;
    if (targetAnimObj) targetAnimObj->SetActive(pShow);
    timeRecord = pShow ? eng::Time::GameTime() + delayTime : 0;
}

}  // namespace kit

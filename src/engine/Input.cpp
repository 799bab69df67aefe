#include "engine/Input.h"

namespace eng {

Input::State Input::state_;

void Input::TakeIn() {
    state_.touches.clear();
    for (const Touch& t : state_.queuedTouches) {
        if (state_.multiTouch || t.fingerId == 0) state_.touches.push_back(t);
    }
    state_.queuedTouches.clear();
    state_.backKeyDown = state_.queuedBackKey;
    state_.queuedBackKey = false;
}

}  // namespace eng

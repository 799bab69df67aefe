/*
 * Turns queued finger events, text and back key presses into the picture that one frame reads.
 * TakeIn is the step that rewrites the touch list; the button queries only look finger 0 up in it,
 * so their answers hold until TakeIn runs again. TakeIn ages the touches of the last frame,
 * applies the queue in order, and puts back whatever has to wait for the next frame.
 */
#include "engine/Input.h"

#include <algorithm>

namespace eng {

Input::State Input::state_;

namespace {

bool IsUp(TouchPhase phase) { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }

}  // namespace

const Touch* Input::Finger(int fingerId) {
    for (const Touch& t : state_.touches) {
        if (t.fingerId == fingerId) return &t;
    }
    return nullptr;
}

bool Input::GetMouseButton(int button) {
    const Touch* t = button == 0 ? Finger(0) : nullptr;
    return t && !IsUp(t->phase);
}

bool Input::GetMouseButtonDown(int button) {
    const Touch* t = button == 0 ? Finger(0) : nullptr;
    return t && t->phase == TouchPhase::Began;
}

bool Input::GetMouseButtonUp(int button) {
    const Touch* t = button == 0 ? Finger(0) : nullptr;
    return t && IsUp(t->phase);
}

void Input::TakeIn() {
    std::vector<Touch>& touches = state_.touches;
    // Lifted touches have been reported for their one frame. They go before the queue is read, so
    // that a new press of the same finger starts a fresh touch.
    std::erase_if(touches, [](const Touch& t) { return IsUp(t.phase); });
    for (Touch& t : touches) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
    }
    std::vector<Touch> later;
    for (const Touch& event : state_.queuedTouches) {
        if (!state_.multiTouch && event.fingerId != 0) continue;
        auto held = std::find_if(touches.begin(), touches.end(),
                                 [&](const Touch& t) { return t.fingerId == event.fingerId; });
        // Whatever follows a lift in this frame, or a press, waits for the next frame.
        const bool waiting = std::any_of(later.begin(), later.end(), [&](const Touch& t) {
            return t.fingerId == event.fingerId;
        });
        // Once one event of a finger waits, its later ones wait too, which keeps their order.
        // Down, up, down queued together give Began in this frame, Ended in the next and Began
        // again in the third.
        if (waiting || (held != touches.end() && IsUp(held->phase))) {
            later.push_back(event);
            continue;
        }
        switch (event.phase) {
            case TouchPhase::Began:
                if (held == touches.end()) {
                    touches.push_back({event.fingerId, TouchPhase::Began, event.position, {}});
                } else if (held->phase == TouchPhase::Began) {
                    held->position = event.position;
                } else {
                    // Pressed again without a lift: the old touch ends, the new one starts next
                    // frame.
                    held->phase = TouchPhase::Canceled;
                    later.push_back(event);
                }
                break;
            // Several moves in one frame add up: from x 10, moves to 14 and 20 give a delta of 4 +
            // 6 = 10.
            case TouchPhase::Moved:
                if (held == touches.end()) break;
                // A finger that just went down reports no movement yet.
                if (held->phase != TouchPhase::Began)
                    held->deltaPosition = held->deltaPosition + (event.position - held->position);
                held->position = event.position;
                if (held->phase == TouchPhase::Stationary) held->phase = TouchPhase::Moved;
                break;
            case TouchPhase::Ended:
            case TouchPhase::Canceled:
                if (held == touches.end()) break;
                if (held->phase == TouchPhase::Began) {
                    later.push_back(event);
                    break;
                }
                held->deltaPosition = held->deltaPosition + (event.position - held->position);
                held->position = event.position;
                held->phase = event.phase;
                break;
            case TouchPhase::Stationary:
                break;
        }
    }
    state_.queuedTouches = std::move(later);
    if (const Touch* mouse = Finger(0)) state_.mousePosition = mouse->position;
    state_.inputString = std::move(state_.queuedText);
    // A moved-from string has no specified content, so it is emptied before more text is appended.
    state_.queuedText.clear();
    state_.backKeyDown = state_.queuedBackKey;
    state_.queuedBackKey = false;
}

}  // namespace eng

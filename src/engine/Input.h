#pragma once
// Touches and the back key as the game reads them during a frame. The driver (a test, an input
// script or the platform) queues events at any time; the frame takes them in at its start, so a
// frame sees a stable picture.
#include <vector>

#include "engine/Math.h"

namespace eng {

enum class TouchPhase { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };

struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vector2 position;
};

class Input {
public:
    static const std::vector<Touch>& Touches() { return state_.touches; }
    static int TouchCount() { return static_cast<int>(state_.touches.size()); }
    // True during the frame that took in a press of the device's back key.
    static bool BackKeyDown() { return state_.backKeyDown; }
    // With multitouch off only the first finger (id 0) is reported.
    static bool MultiTouchEnabled() { return state_.multiTouch; }
    static void SetMultiTouchEnabled(bool enabled) { state_.multiTouch = enabled; }

    static void QueueTouch(const Touch& touch) { state_.queuedTouches.push_back(touch); }
    static void QueueBackKey() { state_.queuedBackKey = true; }

private:
    friend class Engine;
    struct State {
        std::vector<Touch> touches;
        std::vector<Touch> queuedTouches;
        bool backKeyDown = false;
        bool queuedBackKey = false;
        bool multiTouch = true;
    };
    static void Reset() { state_ = State{}; }
    static void TakeIn();
    static State state_;
};

}  // namespace eng

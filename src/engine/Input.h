#pragma once
// Touches and the back key as the game reads them during a frame. The driver (a test, an input
// script or the platform) queues finger events at any time: down (Began), move (Moved), up
// (Ended) or cancel (Canceled). The frame takes them in at its start, so a frame sees a stable
// picture: a finger held down is reported every frame, Began once, then Moved (with its delta)
// or Stationary, and Ended or Canceled once, after which it is gone. A finger lifted in the
// frame it went down is reported down in that frame and up in the next. The mouse is finger 0.
// Typed text queued by the driver is the frame's input string, for that frame only.
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"

namespace eng {

enum class TouchPhase { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };

struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vector2 position;
    // Movement since the last frame.
    Vector2 deltaPosition;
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

    // Where finger 0 is, or was last.
    static Vector2 MousePosition() { return state_.mousePosition; }
    // Button 0 only: held, went down this frame, came up this frame.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);

    // The text typed in this frame (UTF-8; a backspace is '\b'), empty when none.
    static const std::string& InputString() { return state_.inputString; }

    // Only the finger, the phase and the position count; Stationary is no event.
    static void QueueTouch(const Touch& touch) { state_.queuedTouches.push_back(touch); }
    static void QueueBackKey() { state_.queuedBackKey = true; }
    static void QueueText(std::string_view text) { state_.queuedText += text; }

private:
    friend class Engine;
    struct State {
        std::vector<Touch> touches;
        std::vector<Touch> queuedTouches;
        Vector2 mousePosition;
        std::string inputString;
        std::string queuedText;
        bool backKeyDown = false;
        bool queuedBackKey = false;
        bool multiTouch = true;
    };
    static void Reset() { state_ = State{}; }
    static void TakeIn();
    static const Touch* Finger(int fingerId);
    static State state_;
};

}  // namespace eng

/*
 * Detects swipes by polling input each tick and raises OnSwipeEvent through ReportSwipe. Touches
 * are judged when the finger lifts, from the first and last recorded positions; the mouse is
 * judged while the button is held, through OnTouchMove. Both paths use _firstTouchPos as the
 * starting point.
 */
#include "presentation/widgets/GestureController.h"

#include <cmath>
#include <string>

#include "engine/App.h"
#include "engine/Console.h"
#include "engine/Input.h"
#include "foundation/text/Format.h"

namespace presentation {
namespace {

eng::Vector3 ToVector3(eng::Vector2 v) { return {v.x, v.y, 0}; }

std::string VectorText(eng::Vector3 v) {
    return foundation::Format("({0}, {1}, {2})", v.x, v.y, v.z);
}

}  // namespace

GestureController::GestureController() {
    OnSwipeEvent.Subscribe([] {});
}

void GestureController::OnStarted() {
    ioc::View::OnStarted();
    Reset();
}

void GestureController::Reset() {
    _isDrag = false;
    _isMouseDown = false;
}

void GestureController::Tick() {
    if (eng::App::IsMobile()) {
        ReadTouches();
    } else {
        ReadMouse();
    }
}

void GestureController::ReadTouches() {
    for (const eng::Touch& touch : eng::Input::Touches()) {
        // One touch at a time: the first finger down is followed until it lifts.
        if (touch.phase == eng::TouchPhase::Began && trackedFinger_ < 0) {
            trackedFinger_ = touch.fingerId;
            touchPositions.clear();
        }
        if (touch.fingerId != trackedFinger_) continue;
        switch (touch.phase) {
            case eng::TouchPhase::Began:
                break;
            case eng::TouchPhase::Moved:
                if (touchPositions.empty()) {
                    // The first move has no earlier record, so its start is worked back: position
                    // (110, 50) with delta (10, 0) gives (100, 50).
                    touchPositions.push_back(ToVector3(touch.position - touch.deltaPosition));
                }
                touchPositions.push_back(ToVector3(touch.position));
                break;
            case eng::TouchPhase::Stationary:
                break;
            case eng::TouchPhase::Ended:
            case eng::TouchPhase::Canceled:
                // Released before the checks below, so a finger that goes down later in the same
                // list can be followed.
                trackedFinger_ = -1;
                // A cancelled touch, or one that never reported a move, gives no swipe.
                if (touch.phase == eng::TouchPhase::Canceled || touchPositions.empty()) {
                    touchPositions.clear();
                    break;
                }
                _firstTouchPos = touchPositions.front();
                _lastTouchPosition = touchPositions.back();
                touchPositions.clear();
                eng::Console::Log("Last touch pos: " + VectorText(_lastTouchPosition) +
                                  " , first touch pos: " + VectorText(_firstTouchPos));
                // Each axis is tested alone: at the default 0.05, a move of 0.04 on both x and y
                // is no swipe here, though its length of about 0.057 would pass the mouse check.
                if (std::abs(_lastTouchPosition.x - _firstTouchPos.x) > dragThreshold ||
                    std::abs(_lastTouchPosition.y - _firstTouchPos.y) > dragThreshold) {
                    eng::Console::Log("Gesture Controller : Swipe Detected");
                    ReportSwipe();
                }
                break;
        }
    }
}

void GestureController::ReadMouse() {
    if (!_isMouseDown) {
        if (eng::Input::GetMouseButtonDown(0)) {
            _isMouseDown = true;
            // The press frame just records the start; distance is measured from the next tick on.
            _firstTouchPos = ToVector3(eng::Input::MousePosition());
        }
        return;
    }
    if (eng::Input::GetMouseButtonUp(0)) {
        _isMouseDown = false;
        _isDrag = false;
    } else {
        OnTouchMove(ToVector3(eng::Input::MousePosition()));
    }
}

void GestureController::OnTouchMove(eng::Vector3 position) {
    // _isDrag holds further reports back until the release clears it, so one press gives one
    // swipe.
    if (_isDrag || (position - _firstTouchPos).Magnitude() <= dragThreshold) return;
    _isDrag = true;
    eng::Console::Log("GestureController.OnBeginDrag");
    ReportSwipe();
}

void GestureController::ReportSwipe() {
    eng::Console::Log("Swipe detected");
    OnSwipeEvent.Raise();
}

}  // namespace presentation

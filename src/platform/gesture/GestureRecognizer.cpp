/*
 * Follows one set of fingers at a time, from touch down to the end of a gesture. ProcessFingers
 * first waits out fingers left from the last gesture, then either lets TryBegin choose new ones or
 * refreshes those it has and passes a summary to Track. A non-empty fingers_ is what marks a
 * gesture as being followed, so Finish and Reset end it by clearing the list.
 */
#include "platform/gesture/GestureRecognizer.h"

#include <algorithm>

#include "engine/Input.h"
#include "engine/Time.h"

namespace gest {

namespace {

bool IsHeld(const eng::Touch& touch) {
    return touch.phase != eng::TouchPhase::Ended && touch.phase != eng::TouchPhase::Canceled;
}

}  // namespace

void GestureRecognizer::ProcessFingers() {
    const auto& touches = eng::Input::Touches();
    const int held = static_cast<int>(std::count_if(touches.begin(), touches.end(), IsHeld));
    if (waitingForRelease_) {
        if (held > 0) return;
        waitingForRelease_ = false;
    }
    if (!Following()) {
        if (TryBegin(held)) Begin();
        return;
    }
    FrameFingers frame;
    int followedHeld = 0;
    for (Finger& finger : fingers_) {
        // A lifted finger keeps its last position, which still counts in Centre, and a later touch
        // with the same id cannot move it.
        if (finger.lifted) continue;
        const auto touch = std::find_if(touches.begin(), touches.end(), [&](const eng::Touch& t) {
            return t.fingerId == finger.id;
        });
        // A touch that vanished without an end phase counts as cancelled.
        if (touch == touches.end()) {
            finger.lifted = true;
            frame.canceled = true;
            continue;
        }
        finger.position = touch->position;
        if (touch->phase == eng::TouchPhase::Canceled) frame.canceled = true;
        if (IsHeld(*touch)) {
            ++followedHeld;
        } else {
            finger.lifted = true;
        }
    }
    // Looks at all followed fingers, so it stays true in the frames after a lift too.
    frame.anyLifted = std::any_of(fingers_.begin(), fingers_.end(),
                                  [](const Finger& finger) { return finger.lifted; });
    frame.allLifted = followedHeld == 0;
    // With two followed fingers, one lifted and a stranger down, held is 2 and followedHeld 1, so
    // extra is set.
    frame.extra = Exclusive && held > followedHeld;
    Track(frame);
    // Track may have finished the gesture already.
    if (Following() && frame.allLifted) Finish();
}

bool GestureRecognizer::TryBegin(int held) {
    if (RequiredFingerCount < 1) return false;
    if (Exclusive ? held != RequiredFingerCount : held < RequiredFingerCount) return false;
    const auto& touches = eng::Input::Touches();
    std::vector<Finger> chosen;
    bool fresh = false;  // one of them touched down in this frame
    for (const eng::Touch& touch : touches) {
        if (!IsHeld(touch)) continue;
        chosen.push_back({touch.fingerId, touch.position, touch.position, false});
        fresh |= touch.phase == eng::TouchPhase::Began;
        if (static_cast<int>(chosen.size()) == RequiredFingerCount) break;
    }
    // Fingers merely resting on the screen start nothing: if two are needed and a third lands, the
    // two older ones are chosen, neither is fresh, and the attempt fails.
    if (!fresh) return false;
    fingers_ = std::move(chosen);
    startTime_ = eng::Time::UnscaledSeconds();
    return true;
}

void GestureRecognizer::Finish() {
    fingers_.clear();
    waitingForRelease_ = true;
}

void GestureRecognizer::Reset() {
    fingers_.clear();
    waitingForRelease_ = false;
}

eng::Vector2 GestureRecognizer::StartCentre() const { return Mean(true); }

eng::Vector2 GestureRecognizer::Centre() const { return Mean(false); }

double GestureRecognizer::Elapsed() const { return eng::Time::UnscaledSeconds() - startTime_; }

eng::Vector2 GestureRecognizer::Mean(bool start) const {
    eng::Vector2 sum;
    for (const auto& finger : fingers_) sum = sum + (start ? finger.start : finger.position);
    return fingers_.empty() ? sum : sum * (1.0f / static_cast<float>(fingers_.size()));
}

}  // namespace gest

#pragma once
// A handle to a started tween, for setting it up right after the start:
//   tweener.Scale(button, {1.1f, 1.1f, 1.1f}, 0.15f).SetEase(Ease::OutBack).OnComplete(done);
// Every setter reads its value at the tween's next step, so they belong in the frame the tween
// starts. A handle does nothing once its tween has ended or when it is empty (a start that was
// refused); keep Id() to cancel the tween later. Handles do not outlive their engine.
#include <functional>

#include "platform/tween/Ease.h"

namespace tween {

class Tweener;

// What happens at the end of a run while loops remain: start again from the start value, or run
// back the other way.
enum class LoopType { Restart = 0, PingPong = 1 };

class Tween {
public:
    Tween() = default;

    // The tween's id, unique while the engine runs; -1 for an empty handle.
    [[nodiscard]] int Id() const { return id_; }
    [[nodiscard]] bool IsEmpty() const { return owner_ == nullptr; }

    // Seconds of its clock before it starts; its start value is taken when the delay is over.
    Tween& SetDelay(float seconds);
    Tween& SetEase(Ease ease);
    // Runs on unscaled time, at full speed while the game's time scale is low or 0.
    Tween& SetIgnoreTimeScale(bool ignore);
    // Runs in all (each ping-pong leg counts as one); -1 runs for ever.
    Tween& SetLoops(int count, LoopType type = LoopType::Restart);
    // Runs once after the last step, which sets the exact end value; never after a cancel or
    // when the target was destroyed.
    Tween& OnComplete(std::function<void()> action);

private:
    friend class Tweener;
    Tween(Tweener* owner, int id) : owner_(owner), id_(id) {}

    Tweener* owner_ = nullptr;
    int id_ = -1;
};

}  // namespace tween

#pragma once
// The guided move that comes before the phone cinematic in the scene "Intro": a step the
// cinematic waits on. The routine's control derives from it and calls Complete when its move has
// played to its end; a completion that comes before the cinematic listens is kept.
#include <functional>

#include "presentation/views/GameView.h"

namespace game {

class IntroDanceStep : public presentation::GameView {
public:
    // Runs the action at once when the step has completed already, else at its completion.
    void SetEndAction(std::function<void()> action);
    [[nodiscard]] bool IsCompleted() const { return completed_; }

protected:
    // Once; later calls do nothing.
    void Complete();

private:
    std::function<void()> endAction_;
    bool completed_ = false;
};

}  // namespace game

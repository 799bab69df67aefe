#pragma once
// The title's start button: it breathes (a scale tween to its press scale and back, without end)
// and gives the usual press feedback, then breathes again once released.
#include "kit/ui/QuibUINormalButton.h"

namespace game {

class GameStartButton : public kit::QuibUINormalButton {
public:
    static constexpr float kBreathSeconds = 1.0f;

    void OnStarted() override;
    void OnButtonPress(bool press) override;

private:
    void PlayPingpong();
};

}  // namespace game

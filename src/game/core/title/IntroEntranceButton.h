#pragma once
// The title's button that replays the opening cinematic (id CoverPage_Intro). It shows only once
// the cinematic has been seen, but the first-run flow clicks it by code while it is hidden. After
// a click it ignores clicks for half a second.
#include "engine/Ref.h"
#include "game/core/rules/GLDControl.h"
#include "kit/ui/QuibUINormalButton.h"

namespace game {

class IntroEntranceButton : public kit::QuibUINormalButton {
public:
    static constexpr float kClickPauseSeconds = 0.5f;

    eng::Ref<GLDControl> gldControl;

    template <class I>
    void Inject(I& in) {
        QuibUINormalButton::Inject(in);
        in(gldControl);
    }

    void OnStarted() override;

protected:
    void OnClick() override;
};

}  // namespace game

#pragma once
// A god-mode button that fills the contest-entry stars and shows their count. Without god mode
// it destroys its object at start.
#include "engine/Ref.h"
#include "engine/ui/Graphic.h"
#include "game/core/rules/GLDControl.h"
#include "kit/ui/QuibUINormalButton.h"

namespace devtools {

class TestFillContestStarButton : public kit::QuibUINormalButton {
public:
    eng::Ref<game::GLDControl> gldControl;
    eng::Ref<eng::Text> _starText;

    template <class V>
    void Fields(V& v) {
        QuibUINormalButton::Fields(v);
        v("_starText", _starText);
    }
    template <class I>
    void Inject(I& in) {
        QuibUINormalButton::Inject(in);
        in(gldControl);
    }

    void OnStarted() override;
    void UpdateStarText();

protected:
    // Fills the stars, without the kit button's sound and signal.
    void OnClick() override;
};

}  // namespace devtools

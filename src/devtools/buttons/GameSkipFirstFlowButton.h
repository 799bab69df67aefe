#pragma once
// A god-mode button that switches the first-time flow's skip; its texts show the switch and the
// first-time steps done. Without god mode it hides itself.
#include "engine/Ref.h"
#include "engine/ui/Graphic.h"
#include "game/core/rules/GLDControl.h"
#include "kit/ui/QuibUINormalButton.h"

namespace devtools {

class GameSkipFirstFlowButton : public kit::QuibUINormalButton {
public:
    eng::Ref<game::GLDControl> gldControl;
    eng::Ref<eng::Text> _buttonText;
    eng::Ref<eng::Text> _ftueStatusText;

    template <class V>
    void Fields(V& v) {
        QuibUINormalButton::Fields(v);
        v("_buttonText", _buttonText);
        v("_ftueStatusText", _ftueStatusText);
    }
    template <class I>
    void Inject(I& in) {
        QuibUINormalButton::Inject(in);
        in(gldControl);
    }

    void UpdateDebugStatus();

protected:
    void OnRegister() override;
    void OnClick() override;
};

}  // namespace devtools

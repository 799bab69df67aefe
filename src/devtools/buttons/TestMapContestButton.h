#pragma once
// Enters the contest as if from the map's contest entrance.
#include "engine/Ref.h"
#include "game/core/rules/GLDControl.h"
#include "kit/ui/QuibUINormalButton.h"

namespace devtools {

class TestMapContestButton : public kit::QuibUINormalButton {
public:
    eng::Ref<game::GLDControl> gldControl;

    template <class I>
    void Inject(I& in) {
        QuibUINormalButton::Inject(in);
        in(gldControl);
    }

protected:
    void OnClick() override;
};

}  // namespace devtools

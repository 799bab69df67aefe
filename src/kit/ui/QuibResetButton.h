#pragma once
// A developer button that wipes all saved data: the preferences, the downloaded bundles and the
// database folder. It shows only in god mode, which no build switches on, so the wipe is never
// reachable in a shipped game.
#include "kit/ui/QuibUINormalButton.h"

namespace kit {

class QuibResetButton : public QuibUINormalButton {
public:
    eng::Ref<eng::Text> nameText;

protected:
    void OnRegister() override;
    void OnClick() override;
};

}  // namespace kit

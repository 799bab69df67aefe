#pragma once
// The start button: pops in, then pulses while shown; a click leads to the world map.
#include "kit/ui/QuibUINormalButton.h"

namespace kit {

class QuibStartButton : public QuibUINormalButton {
public:
    bool InShow = false;

    template <class V>
    void Fields(V& v) {
        QuibUINormalButton::Fields(v);
        v("InShow", InShow);
    }

    void Show();
    void Hide();

protected:
    void OnClick() override;
    virtual void PlayPingpong();
    virtual void StopPingpong();
};

}  // namespace kit

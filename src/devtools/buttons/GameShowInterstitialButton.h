#pragma once
// A god-mode button that switches the kit's interstitial skip; its label tells whether
// interstitials show. Without god mode it hides itself and its clicks change nothing.
#include "engine/Ref.h"
#include "engine/ui/Graphic.h"
#include "kit/ui/QuibUINormalButton.h"

namespace devtools {

class GameShowInterstitialButton : public kit::QuibUINormalButton {
public:
    eng::Ref<eng::Text> nameText;  // the first text among the children unless set

    template <class V>
    void Fields(V& v) {
        QuibUINormalButton::Fields(v);
        v("nameText", nameText);
    }

protected:
    void OnRegister() override;
    void OnClick() override;

private:
    void ShowLabel(bool skipping);
};

}  // namespace devtools

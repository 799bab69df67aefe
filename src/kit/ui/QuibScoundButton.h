#pragma once
// The sound on/off switch: a click flips QuibAudio's master switch and the icon follows it. Its
// click reaches no scene or popup.
#include "kit/ui/QuibUINormalButton.h"

namespace kit {

class QuibScoundButton : public QuibUINormalButton {
public:
    eng::Ref<eng::Image> m_IconImage;
    std::shared_ptr<eng::Sprite> OnSprite;
    std::shared_ptr<eng::Sprite> OffSprite;

    template <class V>
    void Fields(V& v) {
        QuibUINormalButton::Fields(v);
        v("m_IconImage", m_IconImage);
        v("OnSprite", OnSprite);
        v("OffSprite", OffSprite);
    }

    void OnStarted() override;

protected:
    void OnClick() override;

private:
    void UpdateSprite();
};

}  // namespace kit

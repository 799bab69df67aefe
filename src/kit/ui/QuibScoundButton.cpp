/*
 * Flips the global sound state on a click and redraws the icon from that state, at start too, so
 * the button holds no on/off flag of its own.
 */
#include "kit/ui/QuibScoundButton.h"

#include "engine/SceneObject.h"
#include "engine/gfx/Sprite.h"
#include "engine/ui/UiRect.h"
#include "kit/audio/QuibAudio.h"

namespace kit {

void QuibScoundButton::OnStarted() {
    QuibUINormalButton::OnStarted();
    // An image assigned beforehand wins over the one on this object.
    if (!m_IconImage) m_IconImage = Owner()->GetComponent<eng::Image>();
    UpdateSprite();
}

void QuibScoundButton::OnClick() {
    QuibAudio::SetIsOn(!QuibAudio::IsOn());
    UpdateSprite();
}

void QuibScoundButton::UpdateSprite() {
    eng::Image* icon = m_IconImage.Get();
    if (!icon) return;
    icon->sprite = QuibAudio::IsOn() ? OnSprite : OffSprite;
    // The sprite's pixel size, one pixel a UI unit.
    eng::UiRect* rect = icon->Owner()->GetComponent<eng::UiRect>();
    // Without a sprite the rect keeps its last size.
    if (rect && icon->sprite)
        rect->SetSizeDelta({icon->sprite->GetRect().width, icon->sprite->GetRect().height});
}

}  // namespace kit

/*
 * Applies the selected state to the scene objects, first from the loaded m_IsSelected at
 * registration and then on each SetIsSelected, and picks which image a press repaints.
 */
#include "kit/ui/QuibUISelectableButton.h"

#include "engine/SceneObject.h"

namespace kit {

void QuibUISelectableButton::OnRegister() {
    // The base finds the main image, which SetIsSelected below may hide.
    QuibUINormalButton::OnRegister();
    if (m_SelectGo && !m_SelectImage)
        m_SelectImage = Owner()->GetComponentInChildren<eng::Image>(true);
    if (m_SelectImage) m_OriginSelectSprite = m_SelectImage->sprite;
    SetIsSelected(m_IsSelected);
}

void QuibUISelectableButton::SetIsSelected(bool value) {
    m_IsSelected = value;
    if (m_SelectGo) m_SelectGo->SetActive(value);
    if (!m_HideMainOnSelected) return;
    eng::Image* image = MainImage();
    if (!image) return;
    // On the button's own object only the image is disabled, since deactivating that object would
    // switch off the button too.
    if (image->Owner() == Owner())
        image->SetEnabled(!value);
    else
        image->Owner()->SetActive(!value);
}

void QuibUISelectableButton::SwitchSpriteOnPress(bool press) {
    if (!m_IsSelected) {
        QuibUINormalButton::SwitchSpriteOnPress(press);
        return;
    }
    if (selectPressSprite.Used() && m_SelectImage)
        m_SelectImage->sprite = press ? selectPressSprite.Value() : m_OriginSelectSprite;
}

}  // namespace kit

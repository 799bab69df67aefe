/*
 * Passes clicks on a thumbnail to onPhotoClick and switches input between the item and its panel.
 */
#include "game/styling/covershoot/CSResultItem.h"

namespace game {

void CSResultItem::OnCreated() {
    QuibUINormalButton::OnCreated();
    if (scalePanel) scalePanel->SetEnabled(false);
}

void CSResultItem::OnClick() {
    QuibUINormalButton::OnClick();
    onPhotoClick(*this);
}

// Item and panel take opposite states here, so only one of them is enabled.
void CSResultItem::SetSelected(bool enable) {
    if (scalePanel) scalePanel->SetEnabled(enable);
    SetEnabled(!enable);
    if (m_Selected) m_Selected->SetActive(enable);
}

// Unlike SetSelected, this switches both together and leaves the selection mark alone.
void CSResultItem::SetAbleClick(bool enable) {
    if (scalePanel) scalePanel->SetEnabled(enable);
    SetEnabled(enable);
}

void CSResultItem::SetSprite(std::shared_ptr<eng::Sprite> sprite) {
    if (m_Photo) m_Photo->sprite = std::move(sprite);
}

}  // namespace game

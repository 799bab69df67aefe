/*
 * Reports a clicked start item and slides it in from a hidden height.
 */
#include "game/styling/covershoot/CSStartItem.h"

#include "engine/gfx/ParticleSystem.h"
#include "kit/tools/QBAction.h"

namespace game {

void CSStartItem::OnClick() {
    if (auto* effect = Owner()->GetComponentInChildren<eng::ParticleSystem>()) effect->Play();
    onPhotoClick(*this);
    if (selectImage) selectImage->SetActive(true);
}

// Must run before Show, which moves to the position stored here; running it again while hidden
// would store kHiddenY as the target height.
void CSStartItem::InitPosition() {
    eng::Transform& transform = Owner()->GetTransform();
    m_StartPositon = transform.LocalPosition();
    eng::Vector3 hidden = m_StartPositon;
    hidden.y = kHiddenY;
    transform.SetLocalPosition(hidden);
}

void CSStartItem::Show() {
    kit::QBAction::MoveLocal(*Owner(), m_StartPositon, kShowSeconds, tween::Ease::OutBack);
}

}  // namespace game

/*
 * Keeps a button's selection mark in step with its flag and routes taps through the lock.
 */
#include "game/styling/makeup/MakeupSelectableButton.h"

#include "engine/SceneObject.h"
#include "kit/tools/QuibSprite.h"

namespace game {

void MakeupSelectableButton::SetSelected(bool selected) {
    if (!m_selectedIcon || m_IsSelect == selected) return;
    m_IsSelect = selected;
    m_selectedIcon->Owner()->SetActive(selected);
}

void MakeupSelectableButton::InitButton(const std::string& iconPath,
                                        const kit::QuibLockableItemData& lock,
                                        kit::IQuibLockStateModel* model) {
    if (m_Icons) kit::QuibSprite::SetSprite(*m_Icons, iconPath, false);
    // An unlock calls OnClick again, so the derived button's own handling runs.
    lock_.Init(*Owner(), lock, model, [this] { OnClick(); });
}

// The kit's handling runs even for a locked button.
bool MakeupSelectableButton::PassClick() {
    QuibUINormalButton::OnClick();
    return !lock_.Execute(*Owner());
}

}  // namespace game

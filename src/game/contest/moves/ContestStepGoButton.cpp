/*
 * Keeps click handling, press scaling, sprite and glow in step with one enabled flag.
 */
#include "game/contest/moves/ContestStepGoButton.h"

namespace game {

void ContestStepGoButton::OnStarted() {
    QuibUINormalButton::OnStarted();
    // Called directly, since SetButtonEnable(false) would return early on the initial false and
    // leave the look unset.
    Apply();
}

void ContestStepGoButton::SetButtonEnable(bool enable) {
    if (enable == m_ButtonEnable) return;
    m_ButtonEnable = enable;
    Apply();
}

void ContestStepGoButton::Apply() {
    handleClick = m_ButtonEnable;
    pressScale.SetUsed(m_ButtonEnable);
    if (eng::Image* image = MainImage())
        image->sprite = m_ButtonEnable ? m_IconEnable : m_IconDisable;
    if (m_SelectedEffect) m_SelectedEffect->SetActive(m_ButtonEnable);
}

}  // namespace game

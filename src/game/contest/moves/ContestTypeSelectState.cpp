/*
 * Shows either the lock object or the normal one, according to the label state the base class's
 * update leaves.
 */
#include "game/contest/moves/ContestTypeSelectState.h"

namespace game {

void ContestTypeSelectState::UpdateState() {
    ButtonStateControl::UpdateState();
    const bool locked = CurrentLabelState() != LabelState::None;
    if (m_LockInfo) m_LockInfo->SetActive(locked);
    if (m_NormalInfo) m_NormalInfo->SetActive(!locked);
}

}  // namespace game

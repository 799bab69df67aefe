/*
 * Starts the item at an index and remembers it for Stop; an ignored index leaves the earlier item
 * remembered.
 */
#include "game/contest/stage/ContestProcessControl.h"

namespace game {

void ContestProcessControl::Play(int index, float time, float normalizedTime) {
    if (index < 0 || index >= static_cast<int>(m_Items.size()) || !m_Items[index]) return;
    m_PlayItem = m_Items[index];
    m_PlayItem->Play(time, normalizedTime);
}

void ContestProcessControl::Stop() {
    if (m_PlayItem) m_PlayItem->Stop();
}

}  // namespace game

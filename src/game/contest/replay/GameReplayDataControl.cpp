/*
 * Tracks a ring of three frames and a position in the list; the setters wrap from one end to the
 * other, while the neighbour lookups give null at the ends.
 */
#include "game/contest/replay/GameReplayDataControl.h"

namespace game {

void GameReplayDataControl::showIndex(int value) {
    m_ShowIndex = value >= kIndexCount ? 0 : value < 0 ? kIndexCount - 1 : value;
}

// With an empty list -1 stays -1, which At answers with null.
void GameReplayDataControl::showID(int value) {
    m_ShowID = value >= Count() ? 0 : value < 0 ? Count() - 1 : value;
}

const ContestReplayItemData* GameReplayDataControl::leftData() const {
    return Count() > 1 ? At(m_ShowID - 1) : nullptr;
}

const ContestReplayItemData* GameReplayDataControl::rightData() const {
    return Count() > 1 ? At(m_ShowID + 1) : nullptr;
}

const ContestReplayItemData* GameReplayDataControl::At(int id) const {
    if (id < 0 || id >= Count()) return nullptr;
    return &(*m_ReplayData)[static_cast<std::size_t>(id)];
}

}  // namespace game

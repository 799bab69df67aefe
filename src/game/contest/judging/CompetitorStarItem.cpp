/*
 * Swaps the lit and unlit objects of one star and adds the pulse.
 */
#include "game/contest/judging/CompetitorStarItem.h"

#include "platform/tween/Tweener.h"

namespace game {

void CompetitorStarItem::SetSelected(bool on) {
    if (m_StarNormal) m_StarNormal->SetActive(!on);
    if (m_StarSelected) m_StarSelected->SetActive(on);
}

void CompetitorStarItem::Play() {
    SetSelected(true);
    if (!m_StarSelected) return;
    // Two ping-pong loops of 0.2 s: up to 1.2, then back.
    tween::Tweener::Current()
        .Scale(*m_StarSelected, {1.2f, 1.2f, 1.2f}, 0.2f)
        .SetLoops(2, tween::LoopType::PingPong);
}

}  // namespace game

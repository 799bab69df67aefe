/*
 * Reports this tab's m_State on a click and switches between two label objects, leaving the
 * selection itself to the listener.
 */
#include "game/contest/replay/GameRankTypeButton.h"

namespace game {

void GameRankTypeButton::OnClick() {
    QuibUINormalButton::OnClick();
    if (OnCategoryClick) OnCategoryClick(m_State);
}

void GameRankTypeButton::SetLook(bool selected) {
    if (m_TextSelcted) m_TextSelcted->SetActive(selected);
    if (m_TextUnslected) m_TextUnslected->SetActive(!selected);
}

}  // namespace game

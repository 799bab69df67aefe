/*
 * Writes the name and the failed colours straight onto the plate's graphics, passing over
 * whichever reference is empty.
 */
#include "game/contest/judging/CompetitorName.h"

namespace game {

void CompetitorName::SetName(const std::string& text) {
    if (m_RoleName) m_RoleName->text = text;
}

void CompetitorName::SetFailed() {
    if (m_Bg) m_Bg->color = {0.65f, 0.65f, 0.65f, 1};
    if (m_RoleName) m_RoleName->color = {20 / 255.0f, 154 / 255.0f, 218 / 255.0f, 1};
}

}  // namespace game

/*
 * Fills a label's texts with consecutive numbers: season 3 gives 3, 4, 5.
 */
#include "game/contest/season/GameSeasonText.h"

#include <string>

namespace game {

void GameSeasonText::SetSeason(int season) {
    int offset = 0;
    for (const eng::Ref<eng::Text>& text : m_TextArray) {
        if (text) text->text = std::to_string(season + offset);
        // An empty slot still counts, so later texts keep their number.
        ++offset;
    }
}

}  // namespace game

/*
 * Shows one design's count: zero hides the icon, one shows it alone, and three also brings up the
 * label "X 3".
 */
#include "game/contest/season/TrophyItem.h"

#include <string>

namespace game {

eng::Vector3 TrophyItem::Center() const {
    // Without a center object the item's own position serves.
    const eng::SceneObject* center = m_CenterTransForm ? m_CenterTransForm.Get() : Owner();
    return center->GetTransform().Position();
}

void TrophyItem::SetCount(int32_t count) {
    m_Count = count;
    if (m_ImageIcon) m_ImageIcon->Owner()->SetActive(count > 0);
    if (!m_TextCount) return;
    if (eng::SceneObject* background = m_TextCount->Owner()->Parent())
        background->SetActive(count >= 2);
    if (count >= 2) m_TextCount->text = "X " + std::to_string(count);
}

}  // namespace game

/*
 * Cycles a UI image through a list of sprites: OnActivated works out the time per sprite and
 * starts Play, which loops without end.
 */
#include "kit/ui/SpriteAnimaton.h"

#include "engine/SceneObject.h"
#include "kit/base/QBWait.h"
#include "kit/tools/QuibSprite.h"

namespace kit {

void SpriteAnimaton::OnActivated() {
    mImage = GetComponent<eng::Image>();
    if (mImage) mImage->SetEnabled(false);
    if (m_Sprites.empty()) return;
    // The empty check above keeps this from dividing by zero; 1 second over 4 sprites gives 0.25
    // each.
    m_Speed = m_Time / static_cast<float>(m_Sprites.size());
    m_Coroutine = StartRoutine(Play());
}

eng::Routine SpriteAnimaton::Play() {
    if (_startDelay > 0) co_yield QBWait(_startDelay);
    if (mImage) mImage->SetEnabled(true);
    m_Index = 0;
    // Without a positive interval the image is enabled but keeps its current sprite.
    if (m_Speed <= 0) co_return;
    for (;;) {
        ShowSprite(m_Sprites[static_cast<size_t>(m_Index)]);
        m_Index = (m_Index + 1) % static_cast<int>(m_Sprites.size());
        co_yield QBWait(m_Speed);
    }
}

void SpriteAnimaton::ShowSprite(const std::shared_ptr<eng::Sprite>& sprite) {
    if (!mImage) return;
    mImage->sprite = sprite;
    if (NeedNativeSize) QuibSprite::SetNativeSize(*mImage);
}

}  // namespace kit

/*
 * Sets the fill to the starting fraction and tweens it to full on the owner, which is also the key
 * by which Stop cancels it.
 */
#include "game/contest/stage/ContestProcessItem.h"

#include "engine/SceneObject.h"
#include "platform/tween/Tweener.h"

namespace game {

void ContestProcessItem::Play(float time, float normalizedTime) {
    if (!m_Image) return;
    m_Image->SetFillAmount(normalizedTime);
    const eng::Ref<eng::Image> image = m_Image;
    // The time is cut to the part still to run: with time 4 and a start of 0.25 the fill goes from
    // 0.25 to 1 in 3 s.
    tween::Tweener::Current().Value(*Owner(), normalizedTime, 1, (1 - normalizedTime) * time,
                                    [image](float fill) {
                                        if (image) image->SetFillAmount(fill);
                                    });
}

void ContestProcessItem::Stop() { tween::Tweener::Current().Cancel(*Owner()); }

}  // namespace game

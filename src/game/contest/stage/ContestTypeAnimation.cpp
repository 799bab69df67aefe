/*
 * Grows a panel to full size with tweens and then sets its highlight pulsing. Init comes before
 * Show, which resets the panel's scale but not the highlight's.
 */
#include "game/contest/stage/ContestTypeAnimation.h"

#include "engine/SceneObject.h"
#include "platform/tween/Tweener.h"

namespace game {

void ContestTypeAnimation::Init() {
    Owner()->GetTransform().SetLocalScale(eng::Vector3::Zero());
    if (m_EffectObject) m_EffectObject->Owner()->GetTransform().SetLocalScale(eng::Vector3::Zero());
    Owner()->SetActive(false);
}

void ContestTypeAnimation::Show() {
    Owner()->GetTransform().SetLocalScale(m_StartScale);
    Owner()->SetActive(true);
    auto& tweener = tween::Tweener::Current();
    tweener.Scale(*Owner(), eng::Vector3::One(), kShowSeconds).SetEase(tween::Ease::InSine);
    if (!m_EffectObject) return;
    const eng::Ref<kit::QuibTweenScale> effect = m_EffectObject;
    // The highlight starts at 0.25 s, just before the panel is full at 0.3 s, and is full at 0.4
    // s.
    tweener.Scale(*effect->Owner(), eng::Vector3::One(), kEffectSeconds)
        .SetDelay(kEffectDelay)
        .SetEase(tween::Ease::InSine)
        .OnComplete([effect] {
            // Checked again, as the highlight can be gone by the time the tween completes.
            if (effect) effect->TweenLoop(false, effect->m_TweenLoopCount, true);
        });
}

}  // namespace game

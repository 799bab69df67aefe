/*
 * Shows two popups in turn from one routine, each growing to full size with a sound, and hides
 * each after its hold. A full run takes 1 + 0.3 + 1 = 2.3 s.
 */
#include "game/contest/stage/ContestReadyControl.h"

#include "kit/audio/QuibAudio.h"
#include "platform/tween/Tweener.h"

namespace game {

namespace {

void PopIn(eng::SceneObject* popup, const char* sound) {
    if (!popup) return;
    popup->SetActive(true);
    kit::QuibAudio::PlaySound(sound);
    tween::Tweener::Current()
        .Scale(*popup, eng::Vector3::One(), ContestReadyControl::kPopSeconds)
        .SetEase(tween::Ease::InOutBack);
}

void Hide(eng::SceneObject* popup) {
    if (popup) popup->SetActive(false);
}

}  // namespace

eng::Routine ContestReadyControl::Play() {
    // Both start at half size on each run; after an earlier run they would still be at full size
    // and the pop would have nothing to grow.
    for (eng::SceneObject* popup : {m_Ready.Get(), m_GO.Get()})
        if (popup) popup->GetTransform().SetLocalScale(eng::Vector3::One() * 0.5f);
    Hide(m_GO.Get());
    PopIn(m_Ready.Get(), "contest/ready_popup");
    // The hold includes the pop, so the popup stands at full size for about 0.7 s.
    co_yield eng::Seconds{kHoldSeconds};
    Hide(m_Ready.Get());
    co_yield eng::Seconds{kGapSeconds};
    PopIn(m_GO.Get(), "contest/go_popup");
    co_yield eng::Seconds{kHoldSeconds};
    Hide(m_GO.Get());
}

}  // namespace game

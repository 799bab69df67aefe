/*
 * Alternates between an endless breathing tween and the base class's press feedback on the same
 * object's scale.
 */
#include "game/core/title/GameStartButton.h"

#include "platform/tween/Tweener.h"

namespace game {

void GameStartButton::OnStarted() {
    QuibUINormalButton::OnStarted();
    SetButtonID(kit::QuibUIButtonID::CoverPage_Start);
    PlayPingpong();
}

void GameStartButton::PlayPingpong() {
    // Without a press scale in use the target is 1.
    const float scale = pressScale.Used() ? pressScale.Value() : 1.0f;
    tween::Tweener::Current()
        .Scale(*Owner(), eng::Vector3::One() * scale, kBreathSeconds)
        .SetLoops(-1, tween::LoopType::PingPong);
}

void GameStartButton::OnButtonPress(bool press) {
    tween::Tweener& tweener = tween::Tweener::Current();
    tweener.Cancel(*Owner());
    QuibUINormalButton::OnButtonPress(press);
    if (press) return;
    // Clears tweens the base class may have started on release, so that only the scale back to 1
    // runs before breathing resumes.
    tweener.Cancel(*Owner());
    const eng::Ref<GameStartButton> self = this;
    tweener.Scale(*Owner(), eng::Vector3::One(), kPressSeconds).OnComplete([self] {
        if (self) self->PlayPingpong();
    });
}

}  // namespace game

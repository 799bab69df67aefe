/*
 * Plays the monitor as a single routine: tweens move the strip and scale the hearts, while the
 * routine's own waits and frame steps set the pace. Init puts the strip at its outer x, from which
 * Play brings it in.
 */
#include "game/styling/clinic/ECGAnim.h"

#include "engine/Time.h"
#include "kit/audio/QuibAudio.h"
#include "platform/tween/Tweener.h"

namespace game::clinic {

namespace {

constexpr float kStripOut = -200;
constexpr float kStripIn = 122;
constexpr float kBeatAt = 0.9f;
constexpr float kPulse = 1.3f;
constexpr float kPulseTime = 0.5f;

}  // namespace

void ECGAnim::Init() {
    if (!heartBeatParentObj) return;
    eng::Transform& strip = heartBeatParentObj->GetTransform();
    eng::Vector3 at = strip.LocalPosition();
    at.x = kStripOut;
    strip.SetLocalPosition(at);
}

void ECGAnim::Play() { StartRoutine(PlayToolEffect()); }

eng::Routine ECGAnim::PlayToolEffect() {
    tween::Tweener& tweener = tween::Tweener::Current();
    kit::QuibAudio::PlayOnTarget(Owner(), "hospital_03_move");
    if (heartBeatParentObj)
        tweener.MoveLocal(*heartBeatParentObj, tween::Axis::X, kStripIn, 0.5f)
            .SetEase(tween::Ease::OutBack);
    co_yield eng::Seconds{0.5f};
    for (const eng::Ref<eng::SceneObject>& heart : hearts) {
        if (!heart || !waveImg) continue;
        // Checked again after every frame's wait, since the image may be gone by then.
        while (waveImg && waveImg->FillAmount() < 1) {
            // At speed 1 a wave fills in about one second, so its heart beats at about 0.9 s.
            waveImg->SetFillAmount(waveImg->FillAmount() + eng::Time::FrameTime() * speed);
            eng::Transform& beat = heart->GetTransform();
            // A zero x scale marks a heart that has not beaten yet; setting it to 1 keeps later
            // frames of the same wave from starting the beat again.
            if (waveImg->FillAmount() >= kBeatAt && beat.LocalScale().x == 0) {
                beat.SetLocalScale({1, 1, 1});
                kit::QuibAudio::PlayOnTarget(Owner(), "hospital_04_heart");
                tweener.Scale(*heart, {kPulse, kPulse, kPulse}, kPulseTime)
                    .SetLoops(2, tween::LoopType::PingPong);
            }
            co_yield eng::NextFrame{};
        }
        // Emptied for the next heart, whose loop would otherwise find a full wave and end at once.
        if (waveImg) waveImg->SetFillAmount(0);
    }
    co_yield eng::Seconds{0.5f};
    if (heartBeatParentObj)
        tweener.MoveLocal(*heartBeatParentObj, tween::Axis::X, kStripOut, 1)
            .SetEase(tween::Ease::InBack);
}

}  // namespace game::clinic

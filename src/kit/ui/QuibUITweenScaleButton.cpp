/*
 * Runs the pulse as a scale tween known by m_TweenUniqueId, while m_isTweenScaleing tells whether
 * the pulse is on. PlayTweenScale starts either an endless ping-pong or a chain of bouts, in which
 * each StartBout schedules the next on completion. TweenScaleEnable is separate: it survives
 * StopTweenScale, which is how a release knows to resume the pulse that a press stopped.
 */
#include "kit/ui/QuibUITweenScaleButton.h"

#include "engine/SceneObject.h"
#include "platform/tween/Tweener.h"

namespace kit {

void QuibUITweenScaleButton::OnActivated() {
    QuibUINormalButton::OnActivated();
    if (startAutomatically && TweenScaleEnable) PlayTweenScale();
}

void QuibUITweenScaleButton::OnStarted() {
    QuibUINormalButton::OnStarted();
    // Bouts use the fixed leg time in place of a loaded pingpongTime; the endless pulse keeps its
    // own.
    if (isIntervalScale) pingpongTime = kBoutLegSeconds;
}

void QuibUITweenScaleButton::OnDestroyed() {
    QuibUINormalButton::OnDestroyed();
    // The completion callback holds a bare this, so a running pulse has to be cancelled before the
    // button goes.
    StopTweenScale();
}

void QuibUITweenScaleButton::CancelPulse() {
    if (m_TweenUniqueId != INT_MAX) tween::Tweener::Current().Cancel(m_TweenUniqueId);
}

void QuibUITweenScaleButton::PlayTweenScale() {
    if (m_isTweenScaleing) return;
    TweenScaleEnable = true;
    m_isTweenScaleing = true;
    CancelPulse();
    if (isIntervalScale) {
        StartBout(0);
        return;
    }
    Owner()->GetTransform().SetLocalScale(scaleRange.From());
    m_TweenUniqueId = tween::Tweener::Current()
                          .Scale(*Owner(), scaleRange.To(), pingpongTime)
                          .SetIgnoreTimeScale(ignoreTimeScale)
                          .SetEase(tween::Ease::InOutQuad)
                          .SetLoops(-1, tween::LoopType::PingPong)
                          .Id();
}

void QuibUITweenScaleButton::StartBout(float delay) {
    CancelPulse();
    Owner()->GetTransform().SetLocalScale(scaleRange.From());
    // Six legs of 0.33 s take about 2 s; the even count ends the bout at From, where the scale
    // stays during the next bout's 4 s delay.
    m_TweenUniqueId = tween::Tweener::Current()
                          .Scale(*Owner(), scaleRange.To(), pingpongTime)
                          .SetIgnoreTimeScale(ignoreTimeScale)
                          .SetEase(tween::Ease::InOutQuad)
                          .SetLoops(kBoutLegs, tween::LoopType::PingPong)
                          .SetDelay(delay)
                          .OnComplete([this] { StartBout(kRestSeconds); })
                          .Id();
}

void QuibUITweenScaleButton::StopTweenScale() {
    if (!m_isTweenScaleing) return;
    m_isTweenScaleing = false;
    CancelPulse();
    if (Owner()) Owner()->GetTransform().SetLocalScale(scaleRange.From());
}

void QuibUITweenScaleButton::OnButtonPress(bool press) {
    if (press && TweenScaleEnable) StopTweenScale();
    if (!press && TweenScaleEnable) PlayTweenScale();
    QuibUINormalButton::OnButtonPress(press);
}

}  // namespace kit

#pragma once
// A button that pulses to draw the eye: between its rest scale (From) and its peak (To), in
// bouts of six legs with 4 s rests, or endlessly. A press stops the pulse at rest and the
// release starts it again from the beginning of a bout.
#include <climits>

#include "kit/base/QuibRange.h"
#include "kit/ui/QuibUINormalButton.h"

namespace kit {

class QuibUITweenScaleButton : public QuibUINormalButton {
public:
    static constexpr float kBoutLegSeconds = 0.33f;
    static constexpr int kBoutLegs = 6;
    static constexpr float kRestSeconds = 4;

    bool TweenScaleEnable = true;
    bool startAutomatically = true;
    bool ignoreTimeScale = true;
    float pingpongTime = kBoutLegSeconds;
    bool isIntervalScale = true;
    QuibVector3Range scaleRange{{1, 1, 1}, {1.1f, 1.1f, 1.1f}};

    template <class V>
    void Fields(V& v) {
        QuibUINormalButton::Fields(v);
        v("TweenScaleEnable", TweenScaleEnable);
        v("startAutomatically", startAutomatically);
        v("ignoreTimeScale", ignoreTimeScale);
        v("pingpongTime", pingpongTime);
        v("isIntervalScale", isIntervalScale);
        v("scaleRange", scaleRange);
    }

    bool isTweenScaleing() const { return m_isTweenScaleing; }
    void PlayTweenScale();
    void StopTweenScale();
    void OnButtonPress(bool press) override;

    void OnStarted() override;
    void OnActivated() override;
    void OnDestroyed() override;

private:
    void StartBout(float delay);
    void CancelPulse();

    bool m_isTweenScaleing = false;
    int m_TweenUniqueId = INT_MAX;
};

}  // namespace kit

#pragma once
// Slides its object between two local positions while the object is active: to `end`, then back
// to `from` (or, without the way back, a stay at `end` and a jump to `from`), over and over. Runs
// on the game's clock, so it slows and stops with the time scale. The guide's arrow is one.
#include "engine/Math.h"
#include "kit/base/LoopingTween.h"
#include "platform/tween/Ease.h"

namespace kit {

class TweenPosition : public LoopingTween {
public:
    eng::Vector3 from;
    eng::Vector3 end;
    float move_time = 0.5f;
    bool m_bEnableBack = true;

    template <class V>
    void Fields(V& v) {
        v("from", from);
        v("end", end);
        v("move_time", move_time);
        v("m_bEnableBack", m_bEnableBack);
    }

    // The next activation slides with these.
    void Init(eng::Vector3 fromPos, eng::Vector3 endPos, float time);

private:
    eng::Routine Loop() override;
    void MoveToEnd();

    tween::Ease easeType_ = tween::Ease::Linear;
};

}  // namespace kit

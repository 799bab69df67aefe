#pragma once
// A move, turn and scale of a target (its own object by default) started on the first frame,
// each from a forced start or from where the target stands, running in game time at once.
// Loop codes: the tween library's restart 0 and ping-pong 1, both endless, and play-once 2;
// every other code restarts endlessly.
#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "platform/tween/Tweener.h"

namespace kit {

class UIAutoTransform : public eng::Behaviour {
public:
    enum class LoopType : int { Restart = 0, PingPong = 1, Once = 2 };

    eng::Ref<eng::SceneObject> tweenTarget;

    bool changePos = false;
    bool isLocalPos = true;
    bool forceStartPos = false;
    eng::Vector3 startPos{}, endPos{};
    float posTime = 1;
    tween::Ease posTweenType = tween::Ease::Linear;
    LoopType posLoopType = LoopType::Restart;

    bool changeEulr = false;
    bool isLocalEulr = true;
    bool forceStartEulr = false;
    eng::Vector3 startEulr{}, endEulr{};
    float eulrTime = 1;
    tween::Ease eulrTweenType = tween::Ease::Linear;
    LoopType eulrLoopType = LoopType::Restart;

    bool changeScale = false;
    bool forceStartScale = false;
    eng::Vector3 startScale{}, endScale{};
    float scaleTime = 1;
    tween::Ease scaleTweenType = tween::Ease::Linear;
    LoopType scaleLoopType = LoopType::Restart;

    template <class V>
    void Fields(V& v) {
        v("tweenTarget", tweenTarget);
        v("changePos", changePos);
        v("isLocalPos", isLocalPos);
        v("forceStartPos", forceStartPos);
        v("startPos", startPos);
        v("endPos", endPos);
        v("posTime", posTime);
        v("posTweenType", posTweenType);
        v("posLoopType", posLoopType);
        v("changeEulr", changeEulr);
        v("isLocalEulr", isLocalEulr);
        v("forceStartEulr", forceStartEulr);
        v("startEulr", startEulr);
        v("endEulr", endEulr);
        v("eulrTime", eulrTime);
        v("eulrTweenType", eulrTweenType);
        v("eulrLoopType", eulrLoopType);
        v("changeScale", changeScale);
        v("forceStartScale", forceStartScale);
        v("startScale", startScale);
        v("endScale", endScale);
        v("scaleTime", scaleTime);
        v("scaleTweenType", scaleTweenType);
        v("scaleLoopType", scaleLoopType);
    }

    void OnStarted() override;

private:
    static void Shape(tween::Tween run, tween::Ease ease, LoopType loop);
};

}  // namespace kit

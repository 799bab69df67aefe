#pragma once
// Base of the components that tween one property of their own object between the two ends of a
// range: a forward run goes from From to To. A member only knows how to put its property at one
// end and how to start a tween toward one end; timing, looping and the start on activation live
// here. Wrap codes: once 1 (jump back to the start end and stop), loop 2 (jump back and run
// again), ping-pong 4 (run back the other way), clamp-forever 8 (stay at the end); any other code
// behaves like clamp-forever. Loop counts below 0 never run out; in ping-pong a leg counts as one.
#include <functional>

#include "engine/Behaviour.h"
#include "platform/tween/Tweener.h"

namespace kit {

class QuibTweenBase : public eng::Behaviour {
public:
    enum class WrapMode : int { Once = 1, Loop = 2, PingPong = 4, ClampForever = 8 };
    using EndAction = std::function<void()>;

    bool m_StartByReversed = false;
    bool startAutomatically = true;
    bool m_IsInited = false;
    bool ignoreTimeScale = true;
    float tweenTime = 0.3f;
    tween::Ease tweenEaseType = tween::Ease::InOutQuad;
    WrapMode tweenWrapMode = WrapMode::PingPong;
    int m_TweenLoopCount = -1;
    int m_LastTweenId = -1;

    template <class V>
    void Fields(V& v) {
        v("m_StartByReversed", m_StartByReversed);
        v("startAutomatically", startAutomatically);
        v("ignoreTimeScale", ignoreTimeScale);
        v("tweenTime", tweenTime);
        v("tweenEaseType", tweenEaseType);
        v("tweenWrapMode", tweenWrapMode);
        v("m_TweenLoopCount", m_TweenLoopCount);
    }

    // Runs `loopCount` runs (loop) or legs (ping-pong); the end action once the count runs out.
    bool TweenLoop(bool reversed, int loopCount, bool pingPong, EndAction endAction = {});
    // One run; with `reset` the property jumps back to its start end at completion.
    bool TweenOnce(bool reversed, bool reset, EndAction endAction = {});
    // Puts the property at the start end now.
    void Init(bool reversed);
    // Cancels the running tween without its completion.
    void TweenStop();

    void OnActivated() override;
    void OnStarted() override;
    void OnDeactivated() override;

protected:
    // Puts the property at To when `reversed`, else at From.
    virtual void TweenInit(bool reversed) = 0;
    // Starts a tween toward To when `towardTo`, else toward From; empty without the target.
    virtual tween::Tween TweenRun(bool towardTo, float time) = 0;

private:
    // One run from the start end; true when a tween started, else the end action ran at once.
    bool Tween(EndAction endAction);
    void OnRunCompleted(EndAction endAction);
    void InitNow();
};

}  // namespace kit

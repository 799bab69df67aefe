/*
 * Runs one tween at a time and decides at its completion whether to stop, jump back or go again.
 * TweenLoop, TweenOnce and activation all lead to Tween, which cancels the previous run and starts
 * the next. Its completion calls OnRunCompleted, which calls Tween again while loops remain.
 * m_IsInited tells whether the property has been put at its start end; clearing it forces the jump
 * back.
 */
#include "kit/ui/QuibTweenBase.h"

#include <utility>

namespace kit {

bool QuibTweenBase::TweenLoop(bool reversed, int loopCount, bool pingPong, EndAction endAction) {
    m_TweenLoopCount = loopCount;
    m_StartByReversed = reversed;
    tweenWrapMode = pingPong ? WrapMode::PingPong : WrapMode::Loop;
    return Tween(std::move(endAction));
}

bool QuibTweenBase::TweenOnce(bool reversed, bool reset, EndAction endAction) {
    m_StartByReversed = reversed;
    tweenWrapMode = reset ? WrapMode::Once : WrapMode::ClampForever;
    return Tween(std::move(endAction));
}

void QuibTweenBase::Init(bool reversed) {
    m_StartByReversed = reversed;
    InitNow();
}

void QuibTweenBase::InitNow() {
    TweenInit(m_StartByReversed);
    m_IsInited = true;
}

void QuibTweenBase::TweenStop() {
    if (m_LastTweenId != -1) tween::Tweener::Current().Cancel(m_LastTweenId);
    m_LastTweenId = -1;
}

void QuibTweenBase::OnActivated() {
    if (startAutomatically) Tween({});
}

void QuibTweenBase::OnStarted() {
    if (!m_IsInited) InitNow();
}

void QuibTweenBase::OnDeactivated() { TweenStop(); }

bool QuibTweenBase::Tween(EndAction endAction) {
    // Once placed, the property is not moved here, so a new run sets out from wherever it stands.
    if (!m_IsInited) InitNow();
    TweenStop();
    tween::Tween run = TweenRun(!m_StartByReversed, tweenTime);
    if (run.IsEmpty()) {
        if (endAction) endAction();
        return false;
    }
    run.SetIgnoreTimeScale(ignoreTimeScale).SetEase(tweenEaseType);
    m_LastTweenId = run.Id();
    run.OnComplete([this, endAction = std::move(endAction)] {
        // Cleared first, as OnRunCompleted may start a new tween and store its id.
        m_LastTweenId = -1;
        OnRunCompleted(endAction);
    });
    return true;
}

void QuibTweenBase::OnRunCompleted(EndAction endAction) {
    switch (tweenWrapMode) {
        case WrapMode::Once:
            m_IsInited = false;
            InitNow();
            break;
        case WrapMode::PingPong:
            // A count of 2 falls to 1 and runs another leg, then falls to 0 and ends; -1 is left
            // as it is and never reaches 0.
            if (m_TweenLoopCount > 0) --m_TweenLoopCount;
            if (m_TweenLoopCount != 0) {
                m_StartByReversed = !m_StartByReversed;
                Tween(std::move(endAction));
                return;
            }
            break;
        case WrapMode::Loop:
            if (m_TweenLoopCount > 0) --m_TweenLoopCount;
            if (m_TweenLoopCount != 0) {
                m_IsInited = false;
                Tween(std::move(endAction));
                return;
            }
            break;
        default:
            break;
    }
    if (endAction) endAction();
}

}  // namespace kit

#pragma once
// Plays animation requests on a character's animator: a request starts its state (at once or
// with a short cross-fade) at its start point, plays its sound on the character, waits the
// clip's remaining length and then moves on to the next queued request, or asks the supplier for
// one. A request whose clip the controller lacks may be loaded from its resource folder into an
// override controller, under the state "play".
//
// At the end of a request the next one starts (and its start callback runs) before the finish
// callback of the one that ended. One play routine at a time; it belongs to this object and stops
// with it. Every request is shared with the caller, who may keep and compare it.
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/anim/AnimClip.h"
#include "engine/anim/RuntimeController.h"
#include "kit/tools/ISceneAnimationData.h"
#include "kit/tools/QBAnimationData.h"

namespace eng {
class Animator;
}

namespace kit {

class QBCharacterAnimation : public eng::Behaviour {
public:
    using Request = std::shared_ptr<QBAnimationData>;
    using Callback = std::function<void(const Request&)>;

    bool m_AutoSwitchEanble = true;  // ask the supplier when the queue is empty
    bool m_SoundEnable = true;
    bool m_CrossEnable = false;
    Callback m_OnPlayAnimation;
    Callback m_OnFinishAnimation;
    std::string stanceAnimStateName = "play";  // the state whose clip an override replaces

    template <class V>
    void Fields(V& v) {
        v("m_AutoSwitchEanble", m_AutoSwitchEanble);
        v("m_SoundEnable", m_SoundEnable);
        v("m_CrossEnable", m_CrossEnable);
        v("stanceAnimStateName", stanceAnimStateName);
    }

    // The first animator of this object or its children (inactive ones too), found on first use
    // and set to always animate; null when there is none.
    // Owned by the world.
    eng::Animator* Animator();

    // A private copy of the controller resource, set on the animator, its clips indexed by name
    // (the first of a repeated name wins). A missing resource is logged and changes nothing.
    void SetAnimatorController(const std::string& animator_name);
    void CleanAnimatorController();

    // A request of the state alone: no sound, Once, from the start.
    void Play(const std::string& aniName);
    // Replaces whatever plays and empties the queue; ignored for none or while the object is not
    // active in the hierarchy (the queue is then kept).
    void Play(Request pAnimData);
    // The list becomes the queue (a copy: the caller's list is left as it was) and its first
    // request plays; ignored for an empty list or while the object is not active. A first entry
    // of none empties the queue and stops.
    void PlayList(const std::vector<Request>& list);
    // Routines for callers that wait: the request replaces whatever plays, the queue is emptied,
    // and the routine ends with the request's play. None ends at once.
    eng::Routine StartPlay(std::string aniName);
    eng::Routine StartPlay(Request pAnimData);
    // Plays the supplier's next request, when active and there is one.
    void SwitchAnimation();
    // Ends the play without callbacks; the animator keeps its state.
    void Stop();

    void SetAnimationData(std::shared_ptr<ISceneAnimationData> data) {
        m_AniData = std::move(data);
    }
    // Shared with whoever set it; null when none is set.
    ISceneAnimationData* SceneAnimData() const { return m_AniData.get(); }
    void SetAutoSwithEnable(bool enable) { m_AutoSwitchEanble = enable; }
    void SetCrossEnable(bool enable) { m_CrossEnable = enable; }
    bool GetCrossEnable() const { return m_CrossEnable; }
    void SetSoundEnable(bool enable) { m_SoundEnable = enable; }
    void StopSound();

    // From the index; a missing clip is logged and gives null.
    std::shared_ptr<eng::AnimClip> GetAnimationClip(const std::string& clip_name);
    // Whether the controller set last has a clip of that name (asked without logging).
    bool HasClip(const std::string& clip_name) const { return m_ClipDict.contains(clip_name); }
    // The request's remaining play time: clip length x (1 - start) / animator speed; 0 without
    // its clip, infinite while the animator stands still (speed 0).
    float GetAnimatinClipLength(const QBAnimationData& pAnimData);
    float GetCurAnimationClipLength() const {
        return _CurPlayingClip ? _CurPlayingClip->Length() : 0;
    }

    const Request& CurrAnimData() const { return m_CurrAnimData; }
    const std::shared_ptr<eng::AnimClip>& CurPlayingClip() const { return _CurPlayingClip; }
    const std::deque<Request>& PlayAnimationList() const { return m_PlayAnimationList; }

private:
    eng::Routine PlayRoutine(Request request);
    // Starts the play of the queue's first request, taking it off the queue.
    void PlayQueue();
    void StartRequest(Request request);
    // The clip loaded from the request's folder and put under the override state; null when
    // that cannot be done.
    std::shared_ptr<eng::AnimClip> OverrideClip(const QBAnimationData& request);
    float Remaining(const eng::AnimClip& clip, float normalizedTime);

    eng::Ref<eng::Animator> m_Animator;
    std::shared_ptr<ISceneAnimationData> m_AniData;
    Request m_CurrAnimData;
    eng::RoutineHandle m_Coroutine;
    std::deque<Request> m_PlayAnimationList;
    std::shared_ptr<eng::RuntimeController> m_AnimatorControl;
    std::shared_ptr<eng::AnimClip> _CurPlayingClip;
    std::map<std::string, std::shared_ptr<eng::AnimClip>> m_ClipDict;
};

}  // namespace kit

/*
 * Runs each animation request as one coroutine whose handle is kept in m_Coroutine. Play, PlayList
 * and StartPlay all lead to StartRequest, which stops the old routine before starting the new one.
 * PlayRoutine finds the clip, drives the animator and sound, and waits for a computed time,
 * without asking the animator whether it has finished. A request that ends takes the next from the
 * queue, or from the supplier when the queue is empty. SetAnimatorController has to come first,
 * because it fills the clip index that the lookups use.
 */
#include "kit/tools/QBCharacterAnimation.h"

#include <cmath>
#include <limits>
#include <utility>

#include "engine/Console.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/anim/AnimController.h"
#include "engine/anim/Animator.h"
#include "engine/anim/OverrideController.h"
#include "kit/audio/QuibAudio.h"

namespace kit {

eng::Animator* QBCharacterAnimation::Animator() {
    // The search is repeated on later calls until an animator is found, so one added afterwards is
    // still picked up.
    if (!m_Animator) {
        m_Animator = Owner()->GetComponentInChildren<eng::Animator>(true);
        if (m_Animator) m_Animator->SetCullingMode(eng::AnimCullingMode::AlwaysAnimate);
    }
    return m_Animator.Get();
}

void QBCharacterAnimation::SetAnimatorController(const std::string& animator_name) {
    auto loaded = eng::Resources::Load<eng::RuntimeController>(animator_name);
    if (!loaded) {
        eng::Console::LogError("RuntimeAnimatorController is null : " + animator_name);
        return;
    }
    // Overrides are later written into this controller, so it works on its own instance and not on
    // the loaded resource.
    m_AnimatorControl = loaded->Instantiate();
    if (eng::Animator* animator = Animator()) animator->SetController(m_AnimatorControl);
    // The index must match the controller just set; clips left from the previous one would be
    // found by name but have no state to play.
    m_ClipDict.clear();
    for (const auto& clip : m_AnimatorControl->Clips())
        if (clip) m_ClipDict.try_emplace(clip->Name(), clip);
}

void QBCharacterAnimation::CleanAnimatorController() {
    if (eng::Animator* animator = Animator()) animator->SetController(nullptr);
    m_AnimatorControl.reset();
    m_ClipDict.clear();
}

// Goes through the request overload, so the active check and the emptying of the queue apply here
// too.
void QBCharacterAnimation::Play(const std::string& aniName) {
    Play(std::make_shared<QBAnimationData>(aniName, std::string(), eng::WrapMode::Once));
}

void QBCharacterAnimation::Play(Request pAnimData) {
    if (!pAnimData || !Owner()->ActiveInHierarchy()) return;
    StartRequest(std::move(pAnimData));
    m_PlayAnimationList.clear();
}

void QBCharacterAnimation::PlayList(const std::vector<Request>& list) {
    if (list.empty() || !Owner()->ActiveInHierarchy()) return;
    m_PlayAnimationList.assign(list.begin(), list.end());
    PlayQueue();
}

void QBCharacterAnimation::PlayQueue() {
    // The queue must not be empty here, as front() on an empty deque is undefined; both callers
    // check first.
    Request first = m_PlayAnimationList.front();
    if (!first) {
        m_PlayAnimationList.clear();
        Stop();
        return;
    }
    m_PlayAnimationList.pop_front();
    StartRequest(std::move(first));
}

void QBCharacterAnimation::StartRequest(Request request) {
    // Stopping first keeps to one play routine, since m_Coroutine can hold just one handle.
    Stop();
    m_Coroutine = StartRoutine(PlayRoutine(std::move(request)));
}

eng::Routine QBCharacterAnimation::StartPlay(std::string aniName) {
    return StartPlay(
        std::make_shared<QBAnimationData>(aniName, std::string(), eng::WrapMode::Once));
}

eng::Routine QBCharacterAnimation::StartPlay(Request pAnimData) {
    if (!pAnimData) co_return;
    m_PlayAnimationList.clear();
    StartRequest(std::move(pAnimData));
    // Waits on the routine started just above, so a Loop or ClampForever request keeps the caller
    // waiting for as long as it plays.
    co_yield m_Coroutine;
}

void QBCharacterAnimation::SwitchAnimation() {
    if (!Owner()->ActiveInHierarchy() || !m_AniData) return;
    // Play also empties the queue, so a supplied request replaces any that were still waiting.
    if (Request next = m_AniData->GetNextAnimData()) Play(std::move(next));
}

// Only the routine is ended: the queue, m_CurrAnimData and a sound already playing are left as
// they are.
void QBCharacterAnimation::Stop() { StopRoutine(m_Coroutine); }

void QBCharacterAnimation::StopSound() { QuibAudio::StopOnTarget(Owner()); }

std::shared_ptr<eng::AnimClip> QBCharacterAnimation::GetAnimationClip(
    const std::string& clip_name) {
    const auto found = m_ClipDict.find(clip_name);
    if (found != m_ClipDict.end()) return found->second;
    eng::Console::LogError("CharacterAnimator doesn't contain :" + clip_name);
    return nullptr;
}

float QBCharacterAnimation::Remaining(const eng::AnimClip& clip, float normalizedTime) {
    const eng::Animator* animator = Animator();
    const float speed = animator ? animator->Speed() : 1.0f;
    // A standing animator never reaches the clip's end: the request holds.
    if (speed == 0 || !std::isfinite(speed)) return std::numeric_limits<float>::infinity();
    // A 2 second clip started at 0.25 with animator speed 1.5 has 2 x 0.75 / 1.5 = 1 second left.
    return clip.Length() * (1 - normalizedTime) / speed;
}

float QBCharacterAnimation::GetAnimatinClipLength(const QBAnimationData& pAnimData) {
    const auto clip = GetAnimationClip(pAnimData.AnimName);
    return clip ? Remaining(*clip, pAnimData.normalizedTime) : 0;
}

std::shared_ptr<eng::AnimClip> QBCharacterAnimation::OverrideClip(const QBAnimationData& request) {
    // Only an override controller can take a clip it was not built with; for other kinds the
    // request cannot be played.
    auto* overrides = dynamic_cast<eng::OverrideController*>(m_AnimatorControl.get());
    if (!overrides) {
        eng::Console::LogError("Animation lost : " + request.AnimName);
        return nullptr;
    }
    if (request.AssetsPath.empty() || request.AnimName.empty()) return nullptr;
    // The engine refuses a folder that would leave the resources (logged there).
    const auto clips = eng::Resources::LoadAll<eng::AnimClip>(request.AssetsPath);
    // The override goes in by the name of the clip that the stance state plays.
    std::string original;
    for (const eng::AnimState& state : overrides->Machine().States())
        if (state.name == stanceAnimStateName && state.clip) original = state.clip->Name();
    std::shared_ptr<eng::AnimClip> taken;
    for (const auto& clip : clips) {
        // Every clip of the request's name is tried, and the last one the controller accepts is
        // returned.
        if (clip->Name() == request.AnimName && overrides->SetOverride(original, clip))
            taken = clip;
    }
    // Done only after a replacement, when the clips loaded from the folder but not taken, and the
    // one replaced, may no longer be in use.
    if (taken) (void)eng::Resources::UnloadUnusedAssets();
    return taken;
}

eng::Routine QBCharacterAnimation::PlayRoutine(Request request) {
    m_CurrAnimData = request;
    std::string state = request->AnimName;
    std::shared_ptr<eng::AnimClip> clip = GetAnimationClip(request->AnimName);
    if (!clip) {
        clip = OverrideClip(*request);
        if (!clip) co_return;
        // The loaded clip has no state of its own name, so the animator is sent to the state whose
        // clip was replaced.
        state = stanceAnimStateName;
    }
    _CurPlayingClip = clip;
    // Runs before the animator and the sound are touched, so settings changed in the callback,
    // such as m_CrossEnable or m_SoundEnable, already count for this request.
    if (m_OnPlayAnimation) m_OnPlayAnimation(request);
    if (eng::Animator* animator = Animator()) {
        if (m_CrossEnable) {
            animator->CrossFade(state, 0.1f, 0, request->normalizedTime);
        } else {
            animator->Play(state, 0, request->normalizedTime);
        }
    }
    if (m_SoundEnable) {
        // The previous request's sound is cut before the new one starts, so they do not overlap on
        // the character.
        QuibAudio::StopOnTarget(Owner());
        QuibAudio::PlayOnTarget(Owner(), request->Audio, false);
    }
    const float length = Remaining(*clip, request->normalizedTime);
    // An infinite length comes from an animator at speed 0. It is singled out so that no endless
    // time is passed to a timed wait.
    const bool held = std::isinf(length);
    if (request->mWrapMode == eng::WrapMode::Loop && !held) {
        while (true) {
            co_yield eng::Seconds{length};
            // Only the sound is started again here; the animator is not told to replay. The flag
            // is read each round, so sound can be switched off during a loop.
            if (m_SoundEnable) QuibAudio::PlayOnTarget(Owner(), request->Audio, false);
        }
    }
    if (request->mWrapMode == eng::WrapMode::ClampForever || held) {
        // Yielding frame by frame keeps the routine alive without finishing, so neither the queue
        // nor the finish callback is reached until something stops it.
        if (!held) co_yield eng::Seconds{length};
        while (true) co_yield eng::NextFrame{};
    }
    co_yield eng::Seconds{length};
    // Cleared before the next request starts; a later reset could wipe the value that the new
    // routine stores.
    m_CurrAnimData.reset();
    if (!m_PlayAnimationList.empty()) {
        PlayQueue();
    } else if (m_AutoSwitchEanble) {
        SwitchAnimation();
    }
    // Uses the local request, since m_CurrAnimData has been cleared and may already hold the next
    // one.
    if (m_OnFinishAnimation) m_OnFinishAnimation(request);
}

}  // namespace kit

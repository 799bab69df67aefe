#include "kit/base/QuibAnimationExtensions.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/anim/ClipPlayer.h"

namespace kit {

eng::ClipState* QuibAnimationExtensions::GetAnimState(eng::ClipPlayer& anim,
                                                      const std::string& clipName) {
    if (!clipName.empty()) return anim.State(clipName);
    const auto& clip = anim.DefaultClip();
    return clip ? anim.State(clip->Name()) : nullptr;
}

void QuibAnimationExtensions::AddClips(eng::ClipPlayer& anim, eng::ClipPlayer& originAnim,
                                       const std::vector<std::string>& animNames) {
    for (const auto& name : animNames) {
        if (const eng::ClipState* state = originAnim.State(name)) anim.AddClip(state->Clip(), name);
    }
}

float QuibAnimationExtensions::Play(eng::ClipPlayer& anim, const std::string& clipName,
                                    bool forward) {
    eng::ClipState* state = GetAnimState(anim, clipName);
    if (!state) return 0;
    const float speed = std::abs(state->Speed());
    state->SetSpeed(forward ? speed : -speed);
    state->SetTime(forward ? 0 : state->Length());
    anim.Play(state->Name());
    return state->Length();
}

float QuibAnimationExtensions::PlayWithBreakpoint(eng::ClipPlayer& anim,
                                                  const std::string& clipName, bool forward) {
    eng::ClipState* state = GetAnimState(anim, clipName);
    if (!state) return 0;
    const float speed = std::abs(state->Speed());
    state->SetSpeed(forward ? speed : -speed);
    state->SetTime(state->Length() * std::min(1.0f, state->NormalizedTime()));
    anim.Play(state->Name());
    return state->Length();
}

eng::Routine QuibAnimationExtensions::WaitForPlay(eng::ClipPlayer* anim, std::string clipName,
                                                  bool forward, std::function<void()> endAction) {
    const float length = anim ? Play(*anim, clipName, forward) : 0;
    if (length > 0) co_yield eng::Seconds{length};
    if (endAction) endAction();
}

void QuibAnimationExtensions::Sample(eng::ClipPlayer& anim, float time, const std::string& clipName,
                                     bool normalized) {
    eng::ClipState* state = GetAnimState(anim, clipName);
    if (!state) return;
    anim.Play(state->Name());
    if (normalized) {
        state->SetNormalizedTime(time);
    } else {
        state->SetTime(time);
    }
    anim.Sample();
    anim.Stop(state->Name());
}

void QuibAnimationExtensions::Sample(eng::Animator& animator, float time,
                                     const std::string& stateName, bool normalized) {
    float normalizedTime = time;
    if (!normalized) {
        // The state's length is known only once it is entered.
        animator.Play(stateName, 0, 0);
        animator.Update(0);
        const float length = animator.CurrentState(0).length;
        normalizedTime = length > 0 ? time / length : 0;
    }
    animator.Play(stateName, 0, normalizedTime);
    animator.Update(0);
}

}  // namespace kit

/*
 * Steers an animator between random idle styles and occasional poses by reacting to its state
 * exits. RegisterListener puts an override controller in place and subscribes to the dispatchers;
 * from then on OnAnimatorStateExit counts idle ends and sets the style and pose parameters.
 * UnRegisterListener reverses this, and a set _listeningAnimatorController is the mark that
 * listening is on. Special clips are swapped into that same override, so they can be loaded only
 * while listening.
 */
#include "game/core/common/AnimatorIdlePoseSwitcher.h"

#include <algorithm>
#include <utility>

#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/anim/AnimClip.h"
#include "game/core/common/AnimatorStateEventDispatcher.h"

namespace game {

// Exits arrive as hashes, so each hash must follow its name; a stale one would make
// OnAnimatorStateExit ignore the state.
void AnimatorIdlePoseSwitcher::UpdateHashes() {
    _idleStateHash = eng::Animator::HashName(_idleStateName);
    _poseStateHash = eng::Animator::HashName(_poseStateName);
    _specialStateHash = eng::Animator::HashName(_specialStateName);
}

void AnimatorIdlePoseSwitcher::SetIdleStateName(std::string name) {
    _idleStateName = std::move(name);
    _idleStateHash = eng::Animator::HashName(_idleStateName);
}

void AnimatorIdlePoseSwitcher::SetPoseStateName(std::string name) {
    _poseStateName = std::move(name);
    _poseStateHash = eng::Animator::HashName(_poseStateName);
}

void AnimatorIdlePoseSwitcher::SetSpecialStateName(std::string name) {
    _specialStateName = std::move(name);
    _specialStateHash = eng::Animator::HashName(_specialStateName);
}

void AnimatorIdlePoseSwitcher::SetPoseStateCount(int count) {
    _poseStateCount = count;
    // Before the first use there is nothing to replace; the generator is then built later from the
    // stored count.
    if (_poseStyleGenerator) _poseStyleGenerator.emplace(_poseStateCount);
}

void AnimatorIdlePoseSwitcher::OnStarted() {
    // Scene files set the state names as fields, past the setters.
    UpdateHashes();
    // An animator assigned beforehand is kept; otherwise the first one found on the owner or below
    // it is taken.
    if (!_targetAnimator) _targetAnimator = Owner()->GetComponentInChildren<eng::Animator>();
    RegisterListener();
    ResetIdleRepeatCount();
    _poseStyleGenerator.emplace(_poseStateCount);
}

void AnimatorIdlePoseSwitcher::OnActivated() {
    // A fresh override: a special clip put into the old one is gone.
    UnRegisterListener();
    RegisterListener();
}

void AnimatorIdlePoseSwitcher::OnDestroyed() { CleanAnimator(); }

void AnimatorIdlePoseSwitcher::SetTargetAnimator(eng::Animator* animator) {
    // Detaching has to come before the swap, because UnRegisterListener reaches the old animator
    // through _targetAnimator.
    UnRegisterListener();
    _targetAnimator = animator;
    RegisterListener();
}

void AnimatorIdlePoseSwitcher::CleanAnimator() {
    UnRegisterListener();
    _targetAnimator.Reset();
}

void AnimatorIdlePoseSwitcher::RegisterListener() {
    eng::Animator* animator = _targetAnimator.Get();
    // Calling this again while listening does nothing, so the listeners are not added twice and
    // the original controller is not overwritten by the override.
    if (!animator || _listeningAnimatorController) return;
    _originalAnimatorController = animator->Controller();
    if (!_originalAnimatorController) return;
    // An override the animator already runs is used directly; only a plain controller is wrapped
    // in a new one.
    _listeningAnimatorController =
        std::dynamic_pointer_cast<eng::OverrideController>(_originalAnimatorController);
    if (!_listeningAnimatorController) {
        auto machine = std::dynamic_pointer_cast<eng::AnimController>(_originalAnimatorController);
        if (!machine) {
            // Nothing is listening at this point, so UnRegisterListener would return early and
            // never let go of this reference.
            _originalAnimatorController.reset();
            return;
        }
        _listeningAnimatorController = std::make_shared<eng::OverrideController>(machine);
    }
    animator->SetController(_listeningAnimatorController);
    for (AnimatorStateEventDispatcher* dispatcher :
         animator->Behaviours<AnimatorStateEventDispatcher>()) {
        dispatcher->OnAnimatorStateExit.AddListener(this,
                                                    &AnimatorIdlePoseSwitcher::OnAnimatorStateExit);
    }
}

void AnimatorIdlePoseSwitcher::UnRegisterListener() {
    if (!_listeningAnimatorController) return;
    // The animator may be gone already; the references below are dropped all the same. While it
    // lives, the listeners come off before its original controller returns, the reverse of
    // RegisterListener.
    if (eng::Animator* animator = _targetAnimator.Get()) {
        for (AnimatorStateEventDispatcher* dispatcher :
             animator->Behaviours<AnimatorStateEventDispatcher>()) {
            dispatcher->OnAnimatorStateExit.RemoveListener(
                this, &AnimatorIdlePoseSwitcher::OnAnimatorStateExit);
        }
        animator->SetController(_originalAnimatorController);
    }
    // An override made here goes with its last reference; one the animator came with stays its
    // own.
    _listeningAnimatorController.reset();
    _originalAnimatorController.reset();
}

// The count is compared with <= 0 because it keeps falling below zero while poses are disabled;
// once they are enabled again, the next idle end strikes a pose.
bool AnimatorIdlePoseSwitcher::ShouldShowPoseStyle() const {
    return _isPoseEnabled && _poseStateCount > 0 && _idleRepeatCount <= 0;
}

void AnimatorIdlePoseSwitcher::ResetIdleRepeatCount() {
    // A range set the wrong way round is read the right way round.
    const auto [low, high] = std::minmax(_idleRepeatCountMin, _idleRepeatCountMax);
    _idleRepeatCount = eng::Random::Range(low, high);
}

void AnimatorIdlePoseSwitcher::OnAnimatorStateExit(eng::Animator* animator, int hash) {
    // Past this test the target animator is known to exist, which SwitchToPose and SwitchToIdle
    // rely on when they use it unchecked.
    if (!animator || animator != _targetAnimator.Get()) return;
    if (hash == _idleStateHash) {
        // With a drawn count of 3, the first two idle ends leave 2 and 1 and pick another idle
        // style; the third leaves 0 and switches to a pose.
        --_idleRepeatCount;
    } else if (hash == _poseStateHash) {
        // The new count is drawn when the pose ends, not when it starts, so idle ends are counted
        // afresh from there.
        ResetIdleRepeatCount();
    } else {
        // Exits from other states, the special one included, change neither the count nor the
        // parameters.
        return;
    }
    if (ShouldShowPoseStyle()) {
        SwitchToPose();
    } else {
        SwitchToIdle();
    }
}

void AnimatorIdlePoseSwitcher::SwitchToPose() {
    if (!_poseStyleGenerator) _poseStyleGenerator.emplace(_poseStateCount);
    const int style = _poseStyleGenerator->RandomId();
    _targetAnimator->SetInteger(_styleParamName, style);
    _targetAnimator->SetBool(_poseParamName, true);
    // The callback runs last, when both parameters are already set.
    if (OnAnimStateSwitched) OnAnimStateSwitched(style, true);
}

void AnimatorIdlePoseSwitcher::SwitchToIdle() {
    // Without idle styles the parameters stay as they are and the callback is not called. A count
    // of 3 gives styles 0 to 2.
    if (_idleStateCount <= 0) return;
    const int style = eng::Random::Range(0, _idleStateCount);
    _targetAnimator->SetInteger(_styleParamName, style);
    _targetAnimator->SetBool(_poseParamName, false);
    if (OnAnimStateSwitched) OnAnimStateSwitched(style, false);
}

float AnimatorIdlePoseSwitcher::PlaySpecialClip(const AnimatorSpecialAnimData& animData) {
    // Stopping here matters: a failed load leaves the previous clip's length in place, and
    // PlayCurrSpecialClip would play that clip again.
    if (!LoadSpecialClip(animData)) return 0;
    return PlayCurrSpecialClip();
}

bool AnimatorIdlePoseSwitcher::LoadSpecialClip(const AnimatorSpecialAnimData& animData) {
    if (!_listeningAnimatorController) return false;
    // The path may yield several clips; the first whose name matches is taken. The override is
    // keyed by the name of the clip it replaces, not by the new clip's name.
    for (const auto& clip : eng::Resources::LoadAll<eng::AnimClip>(animData.AssetPath)) {
        if (clip->Name() != animData.ClipName) continue;
        _listeningAnimatorController->SetOverride(_specialOriginalClipName, clip);
        _currSpecialClipLength = clip->Length();
        return true;
    }
    return false;
}

float AnimatorIdlePoseSwitcher::PlayCurrSpecialClip() {
    if (_currSpecialClipLength <= 0) return 0;
    if (eng::Animator* animator = _targetAnimator.Get()) animator->Play(_specialStateHash, 0, 0);
    return _currSpecialClipLength;
}

}  // namespace game

#pragma once
// Keeps a waiting character from looping one idle clip: at every end of the idle state it picks
// a random idle style, and after a random number of idle ends it strikes a pose, chosen so that
// no pose repeats before all were shown; after a pose it idles again. It hears of state ends
// from the AnimatorStateEventDispatchers of the controller, which it runs through an override
// controller while it listens, so that a one-off special clip can be dropped into it.
//
// Random counts and styles exclude their upper bound: a repeat count between 2 and 5 is 2, 3 or 4.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/anim/Animator.h"
#include "engine/anim/OverrideController.h"
#include "game/core/common/AnimatorSpecialAnimData.h"
#include "kit/base/QuibRandomIdGenerator.h"

namespace game {

class AnimatorIdlePoseSwitcher : public eng::Behaviour {
public:
    // (style, isPose), after each switch.
    std::function<void(int, bool)> OnAnimStateSwitched;

    template <class V>
    void Fields(V& v) {
        v("_targetAnimator", _targetAnimator);
        v("_styleParamName", _styleParamName);
        v("_poseParamName", _poseParamName);
        v("_idleStateName", _idleStateName);
        v("_idleStateCount", _idleStateCount);
        v("_idleRepeatCountMin", _idleRepeatCountMin);
        v("_idleRepeatCountMax", _idleRepeatCountMax);
        v("_isPoseEnabled", _isPoseEnabled);
        v("_poseStateName", _poseStateName);
        v("_poseStateCount", _poseStateCount);
        v("_specialStateName", _specialStateName);
        v("_specialOriginalClipName", _specialOriginalClipName);
    }

    // Owned by the world; null once gone.
    eng::Animator* TargetAnimator() const { return _targetAnimator.Get(); }
    // Detaches from the old animator and attaches to the new one; null only detaches.
    void SetTargetAnimator(eng::Animator* animator);
    // Detaches and forgets the animator.
    void CleanAnimator();

    const std::string& IdleStateName() const { return _idleStateName; }
    void SetIdleStateName(std::string name);
    int IdleStateCount() const { return _idleStateCount; }
    void SetIdleStateCount(int count) { _idleStateCount = count; }
    int IdleRepeatCountMin() const { return _idleRepeatCountMin; }
    void SetIdleRepeatCountMin(int count) { _idleRepeatCountMin = count; }
    int IdleRepeatCountMax() const { return _idleRepeatCountMax; }
    void SetIdleRepeatCountMax(int count) { _idleRepeatCountMax = count; }
    bool IsPoseEnabled() const { return _isPoseEnabled; }
    void SetIsPoseEnabled(bool enabled) { _isPoseEnabled = enabled; }
    const std::string& PoseStateName() const { return _poseStateName; }
    void SetPoseStateName(std::string name);
    int PoseStateCount() const { return _poseStateCount; }
    // A new count takes effect with a fresh pass over the pose styles.
    void SetPoseStateCount(int count);
    const std::string& SpecialStateName() const { return _specialStateName; }
    void SetSpecialStateName(std::string name);
    const std::string& SpecialOriginalClipName() const { return _specialOriginalClipName; }
    void SetSpecialOriginalClipName(std::string name) {
        _specialOriginalClipName = std::move(name);
    }
    const std::string& StyleParamName() const { return _styleParamName; }
    const std::string& PoseParamName() const { return _poseParamName; }
    float CurrSpecialClipLength() const { return _currSpecialClipLength; }
    // Idle ends left before the next pose.
    int IdleRepeatCount() const { return _idleRepeatCount; }
    // The override installed while listening, or null.
    // Owned by this switcher, shared with the animator while it is installed.
    eng::OverrideController* ListeningController() const {
        return _listeningAnimatorController.get();
    }

    bool ShouldShowPoseStyle() const;
    void ResetIdleRepeatCount();
    // Loads then plays the clip; the seconds it lasts, 0 when it was not found.
    float PlaySpecialClip(const AnimatorSpecialAnimData& animData);
    // Puts the clip into the override in place of the special state's clip; false when the clip
    // is not in its folder or nothing listens.
    bool LoadSpecialClip(const AnimatorSpecialAnimData& animData);
    // Plays the special state from its start; the clip's seconds, 0 when none was loaded.
    float PlayCurrSpecialClip();

    void OnStarted() override;
    void OnActivated() override;
    void OnDestroyed() override;

private:
    void RegisterListener();
    void UnRegisterListener();
    void OnAnimatorStateExit(eng::Animator* animator, int hash);
    void SwitchToPose();
    void SwitchToIdle();
    void UpdateHashes();

    eng::Ref<eng::Animator> _targetAnimator;
    std::string _styleParamName = "style";
    std::string _poseParamName = "pose";
    std::shared_ptr<eng::OverrideController> _listeningAnimatorController;
    std::shared_ptr<eng::RuntimeController> _originalAnimatorController;

    std::string _idleStateName = "Base Layer.idle";
    int _idleStateCount = 3;
    int _idleRepeatCountMin = 2;
    int _idleRepeatCountMax = 5;
    int _idleStateHash = 0;
    int _idleRepeatCount = 0;

    bool _isPoseEnabled = true;
    std::string _poseStateName = "Base Layer.pose";
    int _poseStateCount = 3;
    int _poseStateHash = 0;
    std::optional<kit::QuibRandomIdGenerator> _poseStyleGenerator;

    std::string _specialStateName = "Base Layer.special";
    std::string _specialOriginalClipName = "special";
    float _currSpecialClipLength = 0;
    int _specialStateHash = 0;
};

}  // namespace game

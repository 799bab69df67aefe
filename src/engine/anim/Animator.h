#pragma once
// Plays a controller's state machine on a scene object. Each frame (Animators phase) the current
// state moves on by the game's frame time x `speed` x the state's speed; transitions run where
// their conditions first hold, at most one per update, and consume their triggers; clip events
// call methods by name on this object (SendMessage) as play passes them; state behaviours hear
// of entries and exits. After each update the clips' curves pose the objects under this one: the
// current state's clip, mixed during a transition with its target's by the part of the
// transition done.
//
// Timing rules, which the game's flows count frames by:
// - Play and CrossFade take effect at the next update; Update(0) applies them at once.
// - A state entered in an update (by Play, a transition or a reactivation) starts at its start
//   time and moves from the update after; that first move counts events at its start time too.
// - A transition's target is entered when the transition starts; its source is left when it ends
//   (both at once when its duration is 0, the exit first).
// - Looping clips fire their events on every loop; others stop at their length.
// - Deactivation drops pending triggers and requests; reactivation restarts in the default state
//   (a trigger or request made during the activation, by a component before the animator, holds).
// Only layer 0, "Base Layer", exists; layer -1 means it too.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/anim/AnimController.h"
#include "engine/anim/AnimPose.h"
#include "engine/anim/AnimStateInfo.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/anim/StateBehaviour.h"

namespace eng {

// Kept for the game's settings; a headless engine animates everything.
enum class AnimCullingMode { AlwaysAnimate = 0, CullUpdateTransforms = 1, CullCompletely = 2 };

class Animator : public Behaviour, private Animated {
public:
    Animator() = default;
    ~Animator() override;

    template <class V>
    void Fields(V& v) {
        v("controller", controller_);
        v("speed", speed_);
        v("cullingMode", cullingMode_);
    }

    // A fixed 32-bit hash of the text (FNV-1a); state hashes are those of the name and of
    // "Base Layer." + name.
    static int HashName(std::string_view text);

    const std::shared_ptr<RuntimeController>& Controller() const { return controller_; }
    // Parameters go back to their defaults and the default state starts at the next update;
    // null leaves the animator without states.
    void SetController(std::shared_ptr<RuntimeController> controller);

    // `normalizedTime` is where in the state's clip to start (0 its start, 1 its end).
    void Play(std::string_view state, int layer = -1, float normalizedTime = 0);
    void Play(int stateHash, int layer = -1, float normalizedTime = 0);
    // Moves into the state over `normalizedDuration` x the current state's length; 0 is Play.
    void CrossFade(std::string_view state, float normalizedDuration, int layer = -1,
                   float normalizedTimeOffset = 0);
    void CrossFade(int stateHash, float normalizedDuration, int layer = -1,
                   float normalizedTimeOffset = 0);

    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name);
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name);
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name);

    // A non-finite speed counts as 0.
    float Speed() const { return speed_; }
    void SetSpeed(float speed) { speed_ = speed; }
    AnimCullingMode CullingMode() const { return cullingMode_; }
    void SetCullingMode(AnimCullingMode mode) { cullingMode_ = mode; }

    // The state the layer plays (during a transition, its source); all zero before the first
    // update and without a controller.
    AnimStateInfo CurrentState(int layer = 0) const;
    bool IsInTransition(int layer = 0) const;

    // Advances by `deltaTime` x `speed` now; only while active and enabled.
    void Update(float deltaTime);

    // The state behaviours of type T, one per state that carries one, in state order.
    template <class T>
    std::vector<T*> Behaviours() {
        std::vector<T*> found;
        Bind();
        for (const auto& perState : behaviours_) {
            for (const auto& b : perState) {
                if (auto* t = dynamic_cast<T*>(b.get())) found.push_back(t);
            }
        }
        return found;
    }

    void OnActivated() override;
    void OnDeactivated() override;

private:
    struct StatePlay {
        int state = -1;
        double time = 0;     // seconds of the clip played, past its length on looping clips
        bool moved = false;  // has moved since it was entered
    };
    struct Request {
        int state;
        float normalizedTime;
        float normalizedDuration;
    };
    struct Transition {
        StatePlay target;
        double elapsed = 0;
        double duration = 0;
    };
    struct Param {
        float f = 0;
        int i = 0;
        bool b = false;
    };

    void AdvanceFrame(float gameDelta) override;
    void Bind();
    void Restart();
    void QueueRequest(std::string_view state, int hash, int layer, float normalizedTime,
                      float normalizedDuration);
    Param* FindParam(std::string_view name, AnimParamType type);

    void Step(double step);
    void StepTransition(double step);
    void Apply(const Request& request);
    void StartTransition(const AnimTransition& transition);
    void Enter(StatePlay target, double duration);
    bool FinishTransition();
    // Moves a state by `step` seconds (before its state speed), or to a time of its clip, firing
    // its clip events; false when a callback changed the animator so that this update must stop.
    bool Move(StatePlay& play, double step);
    bool MoveToTime(StatePlay& play, double to);
    // The transition to take in this update and where (normalised time of the current state).
    const AnimTransition* NextTransition(double from, double to, double& at) const;
    bool ConditionsHold(const AnimTransition& transition) const;
    bool Notify(const StatePlay& play, bool entered);
    void Pose();

    const AnimState& StateOf(const StatePlay& play) const;
    double ClipLength(const StatePlay& play) const;
    double TimeAt(int state, float normalizedTime) const;
    double StateSpeed(const StatePlay& play) const;
    double NormalizedTime(const StatePlay& play) const;
    AnimStateInfo InfoOf(const StatePlay& play) const;
    bool Aborted() const { return generation_ != updateGeneration_; }

    std::shared_ptr<RuntimeController> controller_;
    float speed_ = 1;
    AnimCullingMode cullingMode_ = AnimCullingMode::AlwaysAnimate;

    std::shared_ptr<RuntimeController> bound_;  // the controller the state below belongs to
    std::vector<Param> params_;
    std::vector<std::vector<std::unique_ptr<StateBehaviour>>> behaviours_;
    std::vector<std::unique_ptr<StateBehaviour>> retired_;  // replaced while they may be running
    StatePlay current_;
    std::optional<Transition> transition_;
    std::optional<Request> pending_;
    unsigned generation_ = 0;        // changes when the state is reset or another update runs
    unsigned updateGeneration_ = 0;  // the running update's
    int depth_ = 0;                  // updates running (a callback may update again)
    AnimPose pose_;
    AnimationSystem* system_ = nullptr;
};

}  // namespace eng

/*
 * Turns a controller's states, transitions and parameters into play times, clip events, behaviour
 * callbacks and a pose. Bind builds the per-animator data for a controller, and requests,
 * parameter calls and updates refresh it first. Play and CrossFade only leave a request in
 * pending_; Update runs Step, which applies that request, moves a running transition on, or plays
 * the current state and looks for a transition to take. Events and behaviours run code that may
 * reset or update the animator in the middle of this, so generation_ is checked after each
 * callback and a change stops the update.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/Console.h"
#include "engine/SceneObject.h"
#include "engine/anim/AnimClip.h"
#include "meta/Registry.h"

namespace eng {

namespace {

// Normalised times come from sums of float frame steps: a point this close counts as reached.
constexpr double kReach = 1e-6;

// A NaN or infinite speed or step becomes 0: play halts instead of carrying the bad number into
// its times.
double Finite(double value) { return std::isfinite(value) ? value : 0.0; }

const char* TypeWord(AnimParamType type) {
    switch (type) {
        case AnimParamType::Float:
            return "float";
        case AnimParamType::Int:
            return "int";
        case AnimParamType::Bool:
            return "bool";
        case AnimParamType::Trigger:
            return "trigger";
    }
    return "";
}

}  // namespace

Animator::~Animator() {
    if (system_) system_->Remove(*this);
}

int Animator::HashName(std::string_view text) {
    std::uint32_t hash = 2166136261u;
    for (const char c : text) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    return static_cast<int>(hash);
}

void Animator::SetController(std::shared_ptr<RuntimeController> controller) {
    controller_ = std::move(controller);
    Bind();
}

// Does nothing while the controller is the one already bound, so it can be called before each use,
// and setting the same controller again keeps parameters and state.
void Animator::Bind() {
    if (bound_ == controller_) return;
    // A behaviour may be the one that changes the controller: keep it alive until the update ends.
    for (auto& perState : behaviours_) {
        for (auto& b : perState) retired_.push_back(std::move(b));
    }
    behaviours_.clear();
    params_.clear();
    pose_.Reset();
    bound_ = controller_;
    // The old request holds a state index of the previous machine, and Restart would let it win
    // over the new default state. bound_ must be set by now, as Restart reads that state from it.
    pending_.reset();
    Restart();
    if (!bound_) return;
    const AnimController& machine = bound_->Machine();
    // params_ runs parallel to the machine's parameters: conditions and FindParam use one index
    // for both.
    for (const auto& p : machine.Parameters())
        params_.push_back({p.defaultFloat, p.defaultInt, p.defaultBool});
    behaviours_.resize(machine.States().size());
    const meta::Registry& registry = meta::Registry::Global();
    for (size_t i = 0; i < machine.States().size(); ++i) {
        for (const auto& type : machine.States()[i].behaviours) {
            const meta::TypeInfo* info = registry.FindByName(type);
            auto behaviour = info ? info->Create<StateBehaviour>() : nullptr;
            if (!behaviour) {
                Console::LogError(Owner()->Name() + ": cannot make the state behaviour '" + type +
                                  "'");
                continue;
            }
            behaviours_[i].push_back(std::move(behaviour));
        }
    }
}

void Animator::Restart() {
    ++generation_;
    current_ = {};
    transition_.reset();
    // A request made while the object was being activated (by a component before this one) wins
    // over the default state.
    if (!pending_ && bound_ && !bound_->Machine().States().empty()) {
        pending_ = Request{bound_->Machine().DefaultState(), 0, 0};
    }
}

void Animator::OnActivated() {
    if (!system_) {
        system_ = &AnimationSystem::Current();
        system_->Add(*this);
    }
    Bind();
    Restart();
}

void Animator::OnDeactivated() {
    ++generation_;
    pending_.reset();
    if (bound_) {
        const AnimController& machine = bound_->Machine();
        for (size_t i = 0; i < params_.size(); ++i) {
            if (machine.Parameters()[i].type == AnimParamType::Trigger) params_[i].b = false;
        }
    }
    if (system_) {
        system_->Remove(*this);
        system_ = nullptr;
    }
}

// ---- requests and parameters

void Animator::Play(std::string_view state, int layer, float normalizedTime) {
    QueueRequest(state, HashName(state), layer, normalizedTime, 0);
}

void Animator::Play(int stateHash, int layer, float normalizedTime) {
    QueueRequest({}, stateHash, layer, normalizedTime, 0);
}

void Animator::CrossFade(std::string_view state, float normalizedDuration, int layer,
                         float normalizedTimeOffset) {
    QueueRequest(state, HashName(state), layer, normalizedTimeOffset, normalizedDuration);
}

void Animator::CrossFade(int stateHash, float normalizedDuration, int layer,
                         float normalizedTimeOffset) {
    QueueRequest({}, stateHash, layer, normalizedTimeOffset, normalizedDuration);
}

void Animator::QueueRequest(std::string_view state, int hash, int layer, float normalizedTime,
                            float normalizedDuration) {
    const std::string what =
        state.empty() ? "state " + std::to_string(hash) : "state '" + std::string(state) + "'";
    if (layer != 0 && layer != -1) {
        Console::LogWarning(Owner()->Name() + ": the animator has no layer " +
                            std::to_string(layer));
        return;
    }
    if (!IsActiveAndEnabled()) {
        Console::LogWarning(Owner()->Name() + ": the animator is inactive and does not play the " +
                            what);
        return;
    }
    // Bound before the lookup, because the index found only fits the bound machine and because
    // binding to another controller clears pending_.
    Bind();
    const int index = bound_ ? bound_->Machine().FindState(hash) : -1;
    if (index < 0) {
        Console::LogWarning(Owner()->Name() + ": the animator has no " + what);
        return;
    }
    pending_ = Request{index, normalizedTime, normalizedDuration};
}

// Matches name and type together, so asking for an int parameter as a float warns and gives null.
// The pointer goes into params_, which binding another controller rebuilds, so callers use it at
// once.
Animator::Param* Animator::FindParam(std::string_view name, AnimParamType type) {
    Bind();
    if (bound_) {
        const auto& params = bound_->Machine().Parameters();
        for (size_t i = 0; i < params.size(); ++i) {
            if (params[i].name == name && params[i].type == type) return &params_[i];
        }
    }
    Console::LogWarning(Owner()->Name() + ": the animator has no " + TypeWord(type) +
                        " parameter '" + std::string(name) + "'");
    return nullptr;
}

void Animator::SetTrigger(std::string_view name) {
    if (Param* p = FindParam(name, AnimParamType::Trigger)) p->b = true;
}

void Animator::ResetTrigger(std::string_view name) {
    if (Param* p = FindParam(name, AnimParamType::Trigger)) p->b = false;
}

void Animator::SetBool(std::string_view name, bool value) {
    if (Param* p = FindParam(name, AnimParamType::Bool)) p->b = value;
}

bool Animator::GetBool(std::string_view name) {
    const Param* p = FindParam(name, AnimParamType::Bool);
    return p && p->b;
}

void Animator::SetInteger(std::string_view name, int value) {
    if (Param* p = FindParam(name, AnimParamType::Int)) p->i = value;
}

int Animator::GetInteger(std::string_view name) {
    const Param* p = FindParam(name, AnimParamType::Int);
    return p ? p->i : 0;
}

void Animator::SetFloat(std::string_view name, float value) {
    if (Param* p = FindParam(name, AnimParamType::Float)) p->f = value;
}

float Animator::GetFloat(std::string_view name) {
    const Param* p = FindParam(name, AnimParamType::Float);
    return p ? p->f : 0.0f;
}

// ---- reading the state

const AnimState& Animator::StateOf(const StatePlay& play) const {
    return bound_->Machine().States()[play.state];
}

double Animator::ClipLength(const StatePlay& play) const {
    const auto clip = bound_->ClipOf(play.state);
    return clip ? clip->Length() : 0.0;
}

double Animator::StateSpeed(const StatePlay& play) const { return Finite(StateOf(play).speed); }

// A state without a clip counts as played to its end, so its exit times are met at once.
double Animator::NormalizedTime(const StatePlay& play) const {
    const double length = ClipLength(play);
    return length > 0 ? play.time / length : 1.0;
}

double Animator::TimeAt(int state, float normalizedTime) const {
    const auto clip = bound_->ClipOf(state);
    if (!clip) return 0;
    const double n = std::max(0.0, Finite(normalizedTime));
    // On a 2 second clip, 2.5 gives 5 seconds when it loops and 2 when it does not.
    return (clip->Loop() ? n : std::min(n, 1.0)) * clip->Length();
}

AnimStateInfo Animator::InfoOf(const StatePlay& play) const {
    const AnimState& state = StateOf(play);
    const auto clip = bound_->ClipOf(play.state);
    const double length = ClipLength(play);
    const double speed = std::abs(StateSpeed(play));
    AnimStateInfo info;
    info.fullPathHash = state.fullPathHash;
    info.nameHash = state.nameHash;
    info.normalizedTime = static_cast<float>(NormalizedTime(play));
    // A 2 second clip at state speed 0.5 lasts 4 seconds; at speed 0 the clip's own length stands,
    // which avoids dividing by zero. The animator's speed_ is not counted.
    info.length = static_cast<float>(speed > 0 ? length / speed : length);
    info.loop = clip && clip->Loop();
    return info;
}

AnimStateInfo Animator::CurrentState(int layer) const {
    // A controller that is set but not yet bound reads as no state, since current_ still indexes
    // the previous machine.
    if ((layer != 0 && layer != -1) || !bound_ || bound_ != controller_ || current_.state < 0)
        return {};
    return InfoOf(current_);
}

bool Animator::IsInTransition(int layer) const {
    return (layer == 0 || layer == -1) && bound_ && bound_ == controller_ &&
           transition_.has_value();
}

// ---- advancing

void Animator::AdvanceFrame(float gameDelta) { Update(gameDelta); }

void Animator::Update(float deltaTime) {
    if (!IsActiveAndEnabled()) return;
    Bind();
    if (!bound_) return;
    // Only the outermost update frees replaced behaviours: during a nested one, a method of theirs
    // may still be on the call stack.
    if (depth_ == 0) retired_.clear();
    const auto keep = bound_;  // callbacks may drop the controller
    const unsigned outer = updateGeneration_;
    // If an update at generation 5 is interrupted by a nested one at 6, restoring
    // updateGeneration_ to 5 leaves generation_ at 6, so the outer update finds itself aborted and
    // does not go on from stale state.
    updateGeneration_ = ++generation_;
    ++depth_;
    Step(Finite(deltaTime) * Finite(speed_));
    --depth_;
    updateGeneration_ = outer;
    if (depth_ == 0) Pose();
}

void Animator::Pose() {
    if (!bound_ || bound_ != controller_ || current_.state < 0) return;
    SceneObject& root = *Owner();
    pose_.Begin();
    if (transition_) {
        // With 0.125 of 0.5 seconds elapsed, done is 0.25: the source weighs 0.75 and the target
        // 0.25.
        const double done = transition_->duration > 0
                                ? std::clamp(transition_->elapsed / transition_->duration, 0.0, 1.0)
                                : 1.0;
        pose_.Add(root, bound_->ClipOf(current_.state), current_.time,
                  static_cast<float>(1 - done));
        pose_.Add(root, bound_->ClipOf(transition_->target.state), transition_->target.time,
                  static_cast<float>(done));
    } else {
        pose_.Add(root, bound_->ClipOf(current_.state), current_.time, 1);
    }
    pose_.Apply();
}

void Animator::Step(double step) {
    if (pending_) {
        const Request request = *pending_;
        // Cleared before Apply, so that a request queued by a callback in there is kept. A request
        // uses up the update: the state it enters does not move yet.
        pending_.reset();
        Apply(request);
        return;
    }
    if (current_.state < 0) return;
    if (transition_) return StepTransition(step);
    const double from = NormalizedTime(current_);
    // A copy tries the step first: the transition has to be known before events fire, as play may
    // stop short of the full step.
    StatePlay probe = current_;
    probe.time += step * StateSpeed(probe);
    if (!bound_->ClipOf(probe.state) || !bound_->ClipOf(probe.state)->Loop()) {
        probe.time = std::clamp(probe.time, 0.0, ClipLength(probe));
    }
    double at = 0;
    const AnimTransition* transition = NextTransition(from, NormalizedTime(probe), at);
    if (!transition) {
        Move(current_, step);
        return;
    }
    const double length = ClipLength(current_);
    // Plays only up to where the transition starts and drops the rest of the step. In a 2 second
    // clip going from 0.4 to 0.6 with an exit time of 0.5, play moves to 1.0 seconds and later
    // events do not fire.
    if (!MoveToTime(current_, length > 0 ? at * length : 0.0)) return;
    StartTransition(*transition);
}

void Animator::StepTransition(double step) {
    const double remaining = transition_->duration - transition_->elapsed;
    // The source stops where the transition ends while the target takes the full step: with 0.05
    // seconds remaining, a step of 0.1 moves them by 0.05 and 0.1, each times its state speed.
    // Backwards, the limit is mirrored.
    const double sourceStep = step >= 0 ? std::min(step, remaining) : std::max(step, -remaining);
    if (!Move(current_, sourceStep)) return;
    if (!Move(transition_->target, step)) return;
    transition_->elapsed += std::abs(step);
    if (transition_->elapsed >= transition_->duration - kReach) FinishTransition();
}

void Animator::Apply(const Request& request) {
    // A request cuts a running transition short: its target becomes the current state and is then
    // left for the requested one.
    if (transition_ && !FinishTransition()) return;
    StatePlay target{request.state, TimeAt(request.state, request.normalizedTime), false};
    if (current_.state < 0) {
        current_ = target;
        Notify(current_, true);
        return;
    }
    Enter(target, Finite(request.normalizedDuration) * InfoOf(current_).length);
}

void Animator::StartTransition(const AnimTransition& transition) {
    const AnimController& machine = bound_->Machine();
    for (const auto& c : transition.conditions) {
        // Consumed before Enter, so that a trigger set again by a callback stays set.
        if (machine.Parameters()[c.parameter].type == AnimParamType::Trigger)
            params_[c.parameter].b = false;
    }
    Enter(StatePlay{transition.to, 0, false}, transition.duration * InfoOf(current_).length);
}

// Takes seconds. With a duration the source stays in current_ until FinishTransition; otherwise
// the states swap here, and current_ is already the target when the exit callbacks run.
void Animator::Enter(StatePlay target, double duration) {
    if (duration > 0) {
        transition_ = Transition{target, 0, duration};
        Notify(transition_->target, true);
        return;
    }
    const StatePlay source = current_;
    current_ = target;
    if (Notify(source, false)) Notify(current_, true);
}

// The target heard of its entry when the transition began, so only the source is told. The state
// is changed before that callback, which may read it or start something new.
bool Animator::FinishTransition() {
    const StatePlay source = current_;
    current_ = transition_->target;
    transition_.reset();
    return Notify(source, false);
}

bool Animator::Move(StatePlay& play, double step) {
    return MoveToTime(play, play.time + step * StateSpeed(play));
}

bool Animator::MoveToTime(StatePlay& play, double to) {
    const auto clip = bound_->ClipOf(play.state);
    if (!clip || !clip->Loop()) to = std::clamp(to, 0.0, ClipLength(play));
    const double from = play.time;
    const bool first = !play.moved;
    // Stored before events go out, because a receiver may read the time or reset the animator;
    // play is not touched after that.
    play.time = to;
    play.moved = true;
    if (!clip) return true;
    std::vector<AnimEvent> events;
    clip->EventsIn(from, to, first, events);
    SceneObject* owner = Owner();
    for (const auto& e : events) {
        if (!owner->SendMessage(e.function)) {
            Console::LogWarning(owner->Name() + ": nothing receives the event '" + e.function +
                                "' of the clip '" + clip->Name() + "'");
        }
        if (Aborted()) return false;
    }
    return true;
}

// Picks the transition met earliest between from and to; at equal times the one listed first wins,
// through the strict comparison. at is only set when one is found.
const AnimTransition* Animator::NextTransition(double from, double to, double& at) const {
    const AnimTransition* best = nullptr;
    const auto clip = bound_->ClipOf(current_.state);
    const bool loop = clip && clip->Loop();
    for (const auto& t : bound_->Machine().Transitions()) {
        // From any state, a transition does not restart the state it leads to.
        if (t.from == AnimTransition::kAnyState ? t.to == current_.state : t.from != current_.state)
            continue;
        if (!ConditionsHold(t)) continue;
        double x = from;
        if (t.exitTime) {
            if (to < from) continue;  // exit times are met playing forward
            const double exit = *t.exitTime;
            if (!loop || exit >= 1) {
                // On a looping clip an exit time of 1.5 is a single point, the middle of the
                // second loop, and counts as met ever after. Without looping, an exit past 1 is
                // cut to 1, which play can reach.
                x = std::max(from, loop ? exit : std::min(exit, 1.0));
            } else {
                const double loopStart = std::floor(from + kReach);
                // Below 1 the exit point comes round in every loop: for 0.75, play at 2.3 waits
                // until 2.75, while play at 2.8 is past it and leaves at once. kReach makes
                // 2.9999999 count as loop 3.
                x = from - loopStart >= exit - kReach ? from : loopStart + exit;
            }
            if (x > to + kReach) continue;
        }
        if (!best || x < at) {
            best = &t;
            at = x;
        }
    }
    return best;
}

// All conditions must hold, so a transition without any holds right away.
bool Animator::ConditionsHold(const AnimTransition& transition) const {
    const AnimController& machine = bound_->Machine();
    for (const auto& c : transition.conditions) {
        const Param& p = params_[c.parameter];
        bool holds = false;
        switch (machine.Parameters()[c.parameter].type) {
            case AnimParamType::Trigger:
                holds = p.b;
                break;
            case AnimParamType::Bool:
                holds = c.mode == AnimConditionMode::IfNot ? !p.b : p.b;
                break;
            case AnimParamType::Int:
                switch (c.mode) {
                    case AnimConditionMode::Greater:
                        holds = p.i > c.threshold;
                        break;
                    case AnimConditionMode::Less:
                        holds = p.i < c.threshold;
                        break;
                    case AnimConditionMode::NotEqual:
                        holds = p.i != c.threshold;
                        break;
                    default:
                        holds = p.i == c.threshold;
                        break;
                }
                break;
            case AnimParamType::Float:
                holds = c.mode == AnimConditionMode::Less ? p.f < c.threshold : p.f > c.threshold;
                break;
        }
        if (!holds) return false;
    }
    return true;
}

bool Animator::Notify(const StatePlay& play, bool entered) {
    if (play.state < 0) return true;
    // Taken once before the callbacks, so each behaviour gets the same snapshot whatever an
    // earlier one did.
    const AnimStateInfo info = InfoOf(play);
    const size_t state = static_cast<size_t>(play.state);
    // Index by index: a callback that rebinds the animator ends the loop through Aborted().
    for (size_t i = 0; state < behaviours_.size() && i < behaviours_[state].size(); ++i) {
        StateBehaviour& behaviour = *behaviours_[state][i];
        try {
            if (entered) {
                behaviour.OnStateEntered(*this, info);
            } else {
                behaviour.OnStateExited(*this, info);
            }
        } catch (const std::exception& e) {
            Console::LogException(e.what());
        }
        if (Aborted()) return false;
    }
    return true;
}

}  // namespace eng

/*
 * Builds a state machine from a controller file and hands it out as a constant definition that
 * copies share. Load first reads the JSON into plain file structs, then resolves names to indexes
 * in a fixed order: parameters, states, the default state, and last the transitions, whose ends
 * and conditions refer to what came before. Problems are collected in one context along the way,
 * and a single one makes Load return null. Lookups by hash or index then work on the finished
 * definition alone.
 */
#include "engine/anim/AnimController.h"

#include <cmath>

#include "engine/ContentFileContext.h"
#include "engine/EngineJson.h"
#include "engine/anim/AnimClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/StateBehaviour.h"
#include "meta/Registry.h"

namespace eng {

namespace {

constexpr std::string_view kAnyState = "*";

// The default stays raw JSON because only the type, read beside it, tells whether it is a float,
// an int or a bool; ReadDefault converts it.
struct ParameterFile {
    std::string name;
    std::string type;
    meta::Json value;
    template <class V>
    void Fields(V& v) {
        v("name", name);
        v("type", type);
        v("default", value);
    }
};

struct StateFile {
    std::string name;
    std::shared_ptr<AnimClip> clip;
    float speed = 1;
    std::vector<std::string> behaviours;
    template <class V>
    void Fields(V& v) {
        v("name", name);
        v("clip", clip);
        v("speed", speed);
        v("behaviours", behaviours);
    }
};

struct ConditionFile {
    std::string parameter;
    std::string mode;
    double value = 0;
    template <class V>
    void Fields(V& v) {
        v("parameter", parameter);
        v("mode", mode);
        v("value", value);
    }
};

// An absent exitTime stays distinct from 0: a transition with no conditions is accepted with an
// exit time of 0 but rejected without one.
struct TransitionFile {
    std::string from;
    std::string to;
    std::vector<ConditionFile> conditions;
    std::optional<float> exitTime;
    float duration = 0;
    template <class V>
    void Fields(V& v) {
        v("from", from);
        v("to", to);
        v("conditions", conditions);
        v("exitTime", exitTime);
        v("duration", duration);
    }
};

struct ControllerFile {
    std::string defaultState;
    std::vector<ParameterFile> parameters;
    std::vector<StateFile> states;
    std::vector<TransitionFile> transitions;
    template <class V>
    void Fields(V& v) {
        v("defaultState", defaultState);
        v("parameters", parameters);
        v("states", states);
        v("transitions", transitions);
    }
};

std::optional<AnimParamType> ParamTypeOf(std::string_view text) {
    if (text == "float") return AnimParamType::Float;
    if (text == "int") return AnimParamType::Int;
    if (text == "bool") return AnimParamType::Bool;
    if (text == "trigger") return AnimParamType::Trigger;
    return std::nullopt;
}

// The modes a parameter of that type can be tested with; the first is the default.
std::vector<std::pair<std::string_view, AnimConditionMode>> ModesOf(AnimParamType type) {
    using M = AnimConditionMode;
    // The lists set what a file may ask for: a trigger cannot be tested with ifNot, and a float
    // has no equals or notEqual. Without a mode, a bool is tested with if, an int with equals and
    // a float with greater.
    switch (type) {
        case AnimParamType::Trigger:
            return {{"if", M::If}};
        case AnimParamType::Bool:
            return {{"if", M::If}, {"ifNot", M::IfNot}};
        case AnimParamType::Int:
            return {{"equals", M::Equals},
                    {"notEqual", M::NotEqual},
                    {"greater", M::Greater},
                    {"less", M::Less}};
        case AnimParamType::Float:
            return {{"greater", M::Greater}, {"less", M::Less}};
    }
    return {};
}

void ReadDefault(const ParameterFile& file, AnimParameter& p, meta::ReadContext& context) {
    // With no default given, the parameter keeps the 0 or false it was made with. A trigger passes
    // only on this path, since a value for it is an error.
    if (file.value.is_null()) return;
    meta::ReadContext::Segment segment(context, "default");
    switch (p.type) {
        case AnimParamType::Float:
            meta::ReadJson(file.value, p.defaultFloat, context);
            break;
        case AnimParamType::Int:
            meta::ReadJson(file.value, p.defaultInt, context);
            break;
        case AnimParamType::Bool:
            meta::ReadJson(file.value, p.defaultBool, context);
            break;
        case AnimParamType::Trigger:
            context.Error("a trigger has no default");
            break;
    }
}

bool IsStateBehaviourType(const std::string& name) {
    const meta::TypeInfo* info = meta::Registry::Global().FindByName(name);
    // Three things must hold: the name is registered, the type can be created, and it is a
    // StateBehaviour.
    return info && info->CanCreate() && info->Is(typeid(StateBehaviour));
}

}  // namespace

// A state Idle answers to the hash of "Idle" and to that of "Base Layer.Idle". The search runs in
// file order, so the first match wins should two hashes collide. States() reads through machine_,
// which Load or Instantiate must have set.
int AnimController::FindState(int hash) const {
    const auto& states = States();
    for (std::size_t i = 0; i < states.size(); ++i) {
        if (states[i].nameHash == hash || states[i].fullPathHash == hash)
            return static_cast<int>(i);
    }
    return -1;
}

// Null both for an index past the last state and for a state without a clip.
std::shared_ptr<AnimClip> AnimController::ClipOf(std::size_t index) const {
    return index < States().size() ? States()[index].clip : nullptr;
}

std::shared_ptr<RuntimeController> AnimController::Instantiate() const {
    auto copy = std::make_shared<AnimController>();
    copy->SetName(Name());
    // Only the pointer is copied. The definition behind it is const, so copies cannot disturb each
    // other's states or transitions.
    copy->machine_ = machine_;
    return copy;
}

std::shared_ptr<Asset> AnimController::Load(const AssetSource& source) {
    const auto json = ReadContentJson(source);
    if (!json) return nullptr;
    ContentFileContext context(source);
    ControllerFile file;
    meta::ReadFields(*json, file, context);
    if (context.Failed()) return nullptr;

    auto machine = std::make_shared<Definition>();
    // Sees only the states added so far, which lets the same lookup detect duplicates in the
    // states loop and resolve names after it.
    const auto stateIndex = [&](const std::string& name) {
        for (std::size_t i = 0; i < machine->states.size(); ++i) {
            if (machine->states[i].name == name) return static_cast<int>(i);
        }
        return -1;
    };
    const auto parameterIndex = [&](const std::string& name) {
        for (std::size_t i = 0; i < machine->parameters.size(); ++i) {
            if (machine->parameters[i].name == name) return static_cast<int>(i);
        }
        return -1;
    };

    for (std::size_t i = 0; i < file.parameters.size(); ++i) {
        const ParameterFile& pf = file.parameters[i];
        meta::ReadContext::Segment list(context, "parameters");
        meta::ReadContext::Segment item(context, i);
        const auto type = ParamTypeOf(pf.type);
        if (pf.name.empty()) context.Error("a parameter needs a name");
        if (parameterIndex(pf.name) >= 0)
            context.Error("the parameter '" + pf.name + "' is there twice");
        // A parameter of unknown type is not added, so conditions that name it report it as absent
        // as well.
        if (!type) {
            context.Error("type '" + pf.type + "': expected float, int, bool or trigger");
            continue;
        }
        AnimParameter p;
        p.name = pf.name;
        p.nameHash = Animator::HashName(pf.name);
        p.type = *type;
        ReadDefault(pf, p, context);
        machine->parameters.push_back(std::move(p));
    }

    for (std::size_t i = 0; i < file.states.size(); ++i) {
        StateFile& sf = file.states[i];
        meta::ReadContext::Segment list(context, "states");
        meta::ReadContext::Segment item(context, i);
        // '*' is reserved, as a transition from it could otherwise mean either that state or any
        // state.
        if (sf.name.empty() || sf.name == kAnyState)
            context.Error("a state needs a name other than '*'");
        if (stateIndex(sf.name) >= 0) context.Error("the state '" + sf.name + "' is there twice");
        if (!std::isfinite(sf.speed)) context.Error("expected a finite speed");
        for (const auto& type : sf.behaviours) {
            if (!IsStateBehaviourType(type))
                context.Error("'" + type + "' is not a registered state behaviour type");
        }
        AnimState state;
        state.name = sf.name;
        state.nameHash = Animator::HashName(sf.name);
        state.fullPathHash = Animator::HashName(std::string(kLayerName) + "." + sf.name);
        state.clip = std::move(sf.clip);
        state.speed = sf.speed;
        state.behaviours = std::move(sf.behaviours);
        machine->states.push_back(std::move(state));
    }
    if (machine->states.empty()) context.Error("a controller needs at least one state");
    // Without a name the index stays 0, the first state in the file, which the check above makes
    // sure exists.
    if (!file.defaultState.empty()) {
        machine->defaultState = stateIndex(file.defaultState);
        if (machine->defaultState < 0) {
            meta::ReadContext::Segment segment(context, "defaultState");
            context.Error("no state '" + file.defaultState + "'");
        }
    }

    // Kept apart so that transitions from any state can go first while each group keeps file
    // order: A to B, * to C, B to A ends as * to C, A to B, B to A.
    std::vector<AnimTransition> fromAny;
    std::vector<AnimTransition> fromStates;
    for (std::size_t i = 0; i < file.transitions.size(); ++i) {
        const TransitionFile& tf = file.transitions[i];
        meta::ReadContext::Segment list(context, "transitions");
        meta::ReadContext::Segment item(context, i);
        AnimTransition t;
        // stateIndex answers -1 for an unknown name, the same value as AnimTransition::kAnyState,
        // so the check below compares the text too. A misnamed source lands in fromAny, but its
        // error stops Load before the lists are used.
        t.from = tf.from == kAnyState ? AnimTransition::kAnyState : stateIndex(tf.from);
        t.to = stateIndex(tf.to);
        if (tf.from != kAnyState && t.from < 0)
            context.Error("from: no state '" + tf.from + "' (or '*')");
        if (t.to < 0) context.Error("to: no state '" + tf.to + "'");
        // Negated tests, so that NaN is refused as well as a negative number.
        if (tf.exitTime && !(*tf.exitTime >= 0)) context.Error("exitTime: expected 0 or more");
        if (!(tf.duration >= 0) || !std::isfinite(tf.duration))
            context.Error("duration: expected 0 or more");
        if (tf.conditions.empty() && !tf.exitTime)
            context.Error("a transition needs a condition or an exit time");
        t.exitTime = tf.exitTime;
        t.duration = tf.duration;
        for (std::size_t c = 0; c < tf.conditions.size(); ++c) {
            const ConditionFile& cf = tf.conditions[c];
            meta::ReadContext::Segment conditions(context, "conditions");
            meta::ReadContext::Segment entry(context, c);
            AnimCondition condition;
            condition.parameter = parameterIndex(cf.parameter);
            if (condition.parameter < 0) {
                context.Error("no parameter '" + cf.parameter + "'");
                // The index is -1 here and must not reach the parameters lookup below.
                continue;
            }
            const auto modes = ModesOf(machine->parameters[condition.parameter].type);
            // front() has an element to give because each type that ParamTypeOf yields has at
            // least one mode. An int condition with neither mode nor value thus tests for equality
            // with 0.
            condition.mode = modes.front().second;
            if (!cf.mode.empty()) {
                bool known = false;
                for (const auto& [name, mode] : modes) {
                    if (name == cf.mode) {
                        condition.mode = mode;
                        known = true;
                    }
                }
                if (!known)
                    context.Error("mode '" + cf.mode + "' does not suit the parameter '" +
                                  cf.parameter + "'");
            }
            condition.threshold = cf.value;
            t.conditions.push_back(condition);
        }
        (t.from == AnimTransition::kAnyState ? fromAny : fromStates).push_back(std::move(t));
    }
    if (context.Failed()) return nullptr;
    machine->transitions = std::move(fromAny);
    for (auto& t : fromStates) machine->transitions.push_back(std::move(t));
    auto controller = std::make_shared<AnimController>();
    controller->machine_ = std::move(machine);
    return controller;
}

}  // namespace eng

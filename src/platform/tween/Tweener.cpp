/*
 * Changes positions, angles, scales, colours and plain values over time, with one Slot per started
 * tween. A start call fills a Slot and returns a Tween handle, whose setters find the Slot again
 * by id. Update steps the running Slots in the Tweens phase: Step waits out the delay, Begin
 * settles the start value once, and Apply writes the eased value. End marks a Slot and drops its
 * id at once, but Update frees it only after its pass, so callbacks may start and cancel tweens
 * meanwhile.
 */
#include "platform/tween/Tweener.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <exception>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/Console.h"
#include "engine/Engine.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiRect.h"

namespace tween {

using eng::SceneObject;
using eng::Vector2;
using eng::Vector3;

// Lives from Start until Update sweeps it out. While begun is false the tween is waiting for its
// delay, with nothing read from the target yet; once running is false it has ended and only waits
// for the sweep.
struct Tweener::Slot {
    int id = 0;
    Kind kind = Kind::Value;
    SceneObject* object = nullptr;  // what Cancel(object) matches
    eng::Ref<SceneObject> objectRef;
    eng::Ref<eng::Component> component;  // the target of the colour and rect kinds
    Values from{};
    Values to{};
    int axis = -1;  // 0..3: only this part of `to` is asked for, the others keep their start
    std::optional<tween::Path> path;
    Space space = Space::World;
    StepAction step;
    std::function<void()> complete;
    float duration = 0;
    float delay = 0;
    Ease ease = Ease::Linear;
    bool ignoreTimeScale = false;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    // Both clocks are noted at the start because SetIgnoreTimeScale may still pick either one
    // before the first step.
    double startGame = 0;
    double startUnscaled = 0;
    int startFrame = 0;
    double legBegin = 0;  // clock at which the current run began
    int legsDone = 0;
    bool begun = false;
    bool running = true;
};

namespace {

// A tween's value: up to four numbers (a position, a colour, ...).
using Values = std::array<float, 4>;

// Durations and delays below 0 or not finite count as 0.
float Seconds(float value) { return std::isfinite(value) && value > 0 ? value : 0; }

Values FromVector(Vector3 v) { return {v.x, v.y, v.z, 0}; }
Values FromColor(eng::Color c) { return {c.r, c.g, c.b, c.a}; }
Vector3 ToVector(const Values& v) { return {v[0], v[1], v[2]}; }
eng::Color ToColor(const Values& v) { return {v[0], v[1], v[2], v[3]}; }

// Game time as routine waits read it, or unscaled time.
double Clock(bool unscaled) {
    return unscaled ? eng::Time::UnscaledSeconds() : static_cast<double>(eng::Time::GameTime());
}

bool Gone(const eng::Object* object) { return !object || object->IsDestroyPending(); }

// Keeps a throwing callback from leaving Update halfway, which would skip the tweens after it and
// the sweep; the exception is logged and the pass goes on.
template <class F, class... A>
void Call(const F& action, A&&... args) {
    try {
        action(std::forward<A>(args)...);
    } catch (const std::exception& e) {
        eng::Console::LogException(e.what());
    } catch (...) {
        eng::Console::LogException("unknown exception in a tween callback");
    }
}

}  // namespace

// --- Tween -------------------------------------------------------------------------------------

Tween& Tween::SetDelay(float seconds) {
    // The Slot is looked up by id on each call, so the handle of an ended tween finds nothing.
    // Step reads the delay only until the tween has begun; later changes have no effect.
    if (auto* slot = owner_ ? owner_->Find(id_) : nullptr) slot->delay = Seconds(seconds);
    return *this;
}

Tween& Tween::SetEase(Ease ease) {
    if (auto* slot = owner_ ? owner_->Find(id_) : nullptr) slot->ease = ease;
    return *this;
}

Tween& Tween::SetIgnoreTimeScale(bool ignore) {
    if (auto* slot = owner_ ? owner_->Find(id_) : nullptr) slot->ignoreTimeScale = ignore;
    return *this;
}

Tween& Tween::SetLoops(int count, LoopType type) {
    if (auto* slot = owner_ ? owner_->Find(id_) : nullptr) {
        slot->loops = count < 0 ? -1 : std::max(count, 1);
        slot->loopType = type;
    }
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> action) {
    // DelayedCall keeps its action in this same field, so calling this on its handle replaces the
    // action.
    if (auto* slot = owner_ ? owner_->Find(id_) : nullptr) slot->complete = std::move(action);
    return *this;
}

// --- Tweener: starts ---------------------------------------------------------------------------

Tweener::Tweener(eng::Engine& engine) {
    engine.AddPhaseHandler(eng::FramePhase::Tweens, [this] { Update(); });
}

// Defined here, where Slot is complete, as the unique_ptrs in slots_ need for deleting it.
Tweener::~Tweener() = default;

Tweener& Tweener::Current() { return eng::Engine::Current().Subsystem<Tweener>(); }

// Ids run from 1 to INT_MAX - 1 and then start over: 41 gives 42, INT_MAX - 1 gives 1. They never
// become -1, which an empty handle holds.
int Tweener::FollowingId(int id) { return id <= 0 || id >= INT_MAX - 1 ? 1 : id + 1; }

// After a wrap an old tween may still be running under a low id, so ids present in byId_ are
// passed over.
int Tweener::IssueId() {
    int id = lastId_;
    do {
        id = FollowingId(id);
    } while (byId_.contains(id));
    lastId_ = id;
    return id;
}

// Shared by the start methods: registers the tween but reads no start value, as Begin does that
// after the delay. The caller then adds what its kind needs.
Tween Tweener::Start(Kind kind, SceneObject& object, eng::Component* component, float duration) {
    auto slot = std::make_unique<Slot>();
    slot->id = IssueId();
    slot->kind = kind;
    slot->object = &object;
    slot->objectRef = &object;
    slot->component = component;
    slot->duration = Seconds(duration);
    slot->startGame = Clock(false);
    slot->startUnscaled = Clock(true);
    slot->startFrame = eng::Time::FrameCount();
    const int id = slot->id;
    // byId_ can hold a plain pointer because the Slot sits on the heap and does not move when
    // slots_ grows.
    byId_[id] = slot.get();
    slots_.push_back(std::move(slot));
    return Tween(this, id);
}

Tween Tweener::StartAxis(Kind kind, SceneObject& object, int axis, Values to, float duration) {
    Tween made = Start(kind, object, nullptr, duration);
    Slot* slot = Find(made.Id());
    slot->to = to;
    slot->axis = axis;
    return made;
}

Tween Tweener::Move(SceneObject& object, Vector3 to, float duration) {
    return StartAxis(Kind::Position, object, -1, FromVector(to), duration);
}

Tween Tweener::Move(SceneObject& object, Axis axis, float to, float duration) {
    // The value goes into all three parts, so whichever one the axis picks holds it; Begin
    // replaces the others with the start value.
    return StartAxis(Kind::Position, object, static_cast<int>(axis), {to, to, to, 0}, duration);
}

Tween Tweener::MoveLocal(SceneObject& object, Vector3 to, float duration) {
    return StartAxis(Kind::LocalPosition, object, -1, FromVector(to), duration);
}

Tween Tweener::MoveLocal(SceneObject& object, Axis axis, float to, float duration) {
    return StartAxis(Kind::LocalPosition, object, static_cast<int>(axis), {to, to, to, 0},
                     duration);
}

Tween Tweener::MoveAlong(SceneObject& object, PathKind kind, std::vector<Vector3> points,
                         float duration, Space space) {
    // Checked before Start, so refused points register no tween and use up no id; the Path
    // constructor depends on this check.
    if (const std::string why = tween::Path::Check(kind, points); !why.empty()) {
        eng::Console::LogError("tween: " + why + " (moving " + object.Name() + ")");
        return {};
    }
    Tween made = Start(Kind::Path, object, nullptr, duration);
    Slot* slot = Find(made.Id());
    slot->path.emplace(kind, std::move(points));
    slot->space = space;
    return made;
}

Tween Tweener::Scale(SceneObject& object, Vector3 to, float duration) {
    return StartAxis(Kind::Scale, object, -1, FromVector(to), duration);
}

Tween Tweener::Rotate(SceneObject& object, Vector3 to, float duration) {
    return StartAxis(Kind::Rotation, object, -1, FromVector(to), duration);
}

Tween Tweener::RotateLocal(SceneObject& object, Vector3 to, float duration) {
    return StartAxis(Kind::LocalRotation, object, -1, FromVector(to), duration);
}

Tween Tweener::RotateLocal(SceneObject& object, Axis axis, float to, float duration) {
    return StartAxis(Kind::LocalRotation, object, static_cast<int>(axis), {to, to, to, 0},
                     duration);
}

namespace {
constexpr int kAlpha = 3;
}

Tween Tweener::StartColor(Kind kind, eng::Component& target, Values to, int axis, float duration) {
    Tween made = Start(kind, *target.Owner(), &target, duration);
    Slot* slot = Find(made.Id());
    slot->to = to;
    slot->axis = axis;
    return made;
}

Tween Tweener::Color(eng::Graphic& graphic, eng::Color to, float duration) {
    return StartColor(Kind::GraphicColor, graphic, FromColor(to), -1, duration);
}

Tween Tweener::Color(eng::SpriteRenderer& sprite, eng::Color to, float duration) {
    return StartColor(Kind::SpriteColor, sprite, FromColor(to), -1, duration);
}

Tween Tweener::Color(eng::Renderer& renderer, eng::Color to, float duration) {
    return StartColor(Kind::MaterialColor, renderer, FromColor(to), -1, duration);
}

Tween Tweener::Alpha(eng::Graphic& graphic, float to, float duration) {
    return StartColor(Kind::GraphicColor, graphic, {0, 0, 0, to}, kAlpha, duration);
}

Tween Tweener::Alpha(eng::SpriteRenderer& sprite, float to, float duration) {
    return StartColor(Kind::SpriteColor, sprite, {0, 0, 0, to}, kAlpha, duration);
}

Tween Tweener::Alpha(eng::Renderer& renderer, float to, float duration) {
    return StartColor(Kind::MaterialColor, renderer, {0, 0, 0, to}, kAlpha, duration);
}

Tween Tweener::AnchoredPosition(eng::UiRect& rect, Vector3 to, float duration) {
    Tween made = Start(Kind::AnchoredPosition, *rect.Owner(), &rect, duration);
    Find(made.Id())->to = FromVector(to);
    return made;
}

namespace {
template <class T>
Values ValuesOf(T v) {
    if constexpr (std::is_same_v<T, float>) {
        return {v, 0, 0, 0};
    } else if constexpr (std::is_same_v<T, Vector2>) {
        return {v.x, v.y, 0, 0};
    } else if constexpr (std::is_same_v<T, Vector3>) {
        return FromVector(v);
    } else {
        return FromColor(v);
    }
}
}  // namespace

// Both ends are given, so Begin reads nothing from the object, which serves only to end the tween
// when it is destroyed or its tweens are cancelled.
template <class T>
Tween Tweener::StartValue(SceneObject& object, T from, T to, float duration,
                          std::function<void(T)> step) {
    Tween made = Start(Kind::Value, object, nullptr, duration);
    Slot* slot = Find(made.Id());
    slot->from = ValuesOf(from);
    slot->to = ValuesOf(to);
    slot->step = std::move(step);
    return made;
}

Tween Tweener::Value(SceneObject& object, float from, float to, float duration,
                     std::function<void(float)> step) {
    return StartValue(object, from, to, duration, std::move(step));
}

Tween Tweener::Value(SceneObject& object, Vector2 from, Vector2 to, float duration,
                     std::function<void(Vector2)> step) {
    return StartValue(object, from, to, duration, std::move(step));
}

Tween Tweener::Value(SceneObject& object, Vector3 from, Vector3 to, float duration,
                     std::function<void(Vector3)> step) {
    return StartValue(object, from, to, duration, std::move(step));
}

Tween Tweener::Value(SceneObject& object, eng::Color from, eng::Color to, float duration,
                     std::function<void(eng::Color)> step) {
    return StartValue(object, from, to, duration, std::move(step));
}

// A tween that writes nothing: its duration is the wait and its completion the action. The action
// therefore runs in a later frame even for 0 seconds, and with 2 seconds and SetLoops(3) it runs
// once, after 6.
Tween Tweener::DelayedCall(SceneObject& object, float seconds, std::function<void()> action) {
    Tween made = Start(Kind::DelayedCall, object, nullptr, seconds);
    Find(made.Id())->complete = std::move(action);
    return made;
}

// --- Tweener: cancels and lookups --------------------------------------------------------------

Tweener::Slot* Tweener::Find(int id) const {
    // byId_ holds running tweens only, those still in their delay included, since End erases the
    // id at once.
    const auto found = byId_.find(id);
    return found == byId_.end() ? nullptr : found->second;
}

bool Tweener::IsRunning(int id) const { return Find(id) != nullptr; }

void Tweener::Cancel(int id) {
    if (Slot* slot = Find(id)) End(*slot, false);
}

void Tweener::Cancel(const SceneObject& object) {
    for (const auto& slot : slots_) {
        // With false, End only marks the slot and runs no callback, so slots_ does not change
        // under this loop.
        if (slot->running && slot->object == &object) End(*slot, false);
    }
}

// The slot is marked and its id dropped before the callback runs, so in there IsRunning is false
// for this tween and cancelling it does nothing. The Slot itself stays until the sweep in Update,
// as Step may still be using it.
void Tweener::End(Slot& slot, bool complete) {
    slot.running = false;
    byId_.erase(slot.id);
    ended_ = true;
    if (complete && slot.complete) Call(std::exchange(slot.complete, nullptr));
}

// --- Tweener: the frame ------------------------------------------------------------------------

void Tweener::Update() {
    // Tweens started by a callback of this pass join after `count`: they step from the next frame.
    const size_t count = slots_.size();
    // Walked by index, as a callback may start a tween and make slots_ reallocate; the reference
    // below stays good because it is to the Slot, not to the list entry.
    for (size_t i = 0; i < count; ++i) {
        Slot& slot = *slots_[i];
        if (slot.running) Step(slot);
    }
    if (ended_) {
        // Erasing only after the pass keeps the indexes steady and leaves the Slot alive for a
        // Step whose callback cancelled it.
        std::erase_if(slots_, [](const auto& slot) { return !slot->running; });
        ended_ = false;
    }
}

namespace {

// A material tween also ends when its renderer has no shared material, since Current and Apply go
// through the material. Kinds without a component stop after the object test, as their component
// is null.
bool TargetGone(const SceneObject* object, const eng::Component* component, bool needsComponent,
                bool needsMaterial) {
    if (Gone(object)) return true;
    if (!needsComponent) return false;
    if (Gone(component)) return true;
    return needsMaterial && !static_cast<const eng::Renderer*>(component)->SharedMaterial();
}

}  // namespace

void Tweener::Step(Slot& slot) {
    const bool componentKind = slot.kind == Kind::GraphicColor || slot.kind == Kind::SpriteColor ||
                               slot.kind == Kind::MaterialColor ||
                               slot.kind == Kind::AnchoredPosition;
    // Must come before Current and Apply, which follow the object and component pointers
    // unchecked. The tween ends without completion, so a DelayedCall whose object is gone never
    // runs its action.
    if (TargetGone(slot.objectRef.Get(), slot.component.Get(), componentKind,
                   slot.kind == Kind::MaterialColor)) {
        End(slot, false);
        return;
    }
    const double now = Clock(slot.ignoreTimeScale);
    if (!slot.begun) {
        const double start = slot.ignoreTimeScale ? slot.startUnscaled : slot.startGame;
        const double begin = start + static_cast<double>(slot.delay);
        if (now < begin) return;
        Begin(slot);
        // Counted from when the delay ran out, not from this frame: with a start at 2, a delay of
        // 0.5 and a duration of 0.2, a frame at 2.52 is already at progress 0.1.
        slot.legBegin = begin;
    }
    const bool back = slot.loopType == LoopType::PingPong && slot.legsDone % 2 == 1;
    const double legEnd = slot.legBegin + static_cast<double>(slot.duration);
    // No run finishes in the frame the tween started, so even a duration of 0 leaves that frame
    // for setting up the handle.
    if (eng::Time::FrameCount() > slot.startFrame && now >= legEnd) {
        Apply(slot, back ? 0.0f : 1.0f);
        if (!slot.running) return;  // the step callback cancelled it
        ++slot.legsDone;
        if (slot.loops < 0 || slot.legsDone < slot.loops) {
            // The next run starts where this one was due to end, so late frames do not add up to a
            // drift. At most one run finishes per step.
            slot.legBegin = legEnd;
            return;
        }
        End(slot, true);
        return;
    }
    // A duration of 0 must not be divided by; in its start frame such a tween stands at progress
    // 0.
    const float progress =
        slot.duration > 0
            ? std::clamp(static_cast<float>((now - slot.legBegin) / slot.duration), 0.0f, 1.0f)
            : 0.0f;
    const float eased = Evaluate(slot.ease, progress);
    // The way back mirrors the eased value, not the time: InQuad at progress 0.5 is 0.25, written
    // as 0.75.
    Apply(slot, back ? 1 - eased : eased);
}

// The casts below hold because each start method pairs its kind with the component type it took.
std::optional<Tweener::Values> Tweener::Current(const Slot& slot) {
    const eng::Transform& transform = slot.object->GetTransform();
    eng::Component* component = slot.component.Get();
    switch (slot.kind) {
        case Kind::Position:
            return FromVector(transform.Position());
        case Kind::LocalPosition:
            return FromVector(transform.LocalPosition());
        case Kind::Scale:
            return FromVector(transform.LocalScale());
        case Kind::Rotation:
            return FromVector(transform.EulerAngles());
        case Kind::LocalRotation:
            return FromVector(transform.LocalEulerAngles());
        case Kind::GraphicColor:
            return FromColor(static_cast<eng::Graphic*>(component)->color);
        case Kind::SpriteColor:
            return FromColor(static_cast<eng::SpriteRenderer*>(component)->color);
        case Kind::MaterialColor:
            return FromColor(
                static_cast<eng::Renderer*>(component)->GetMaterial()->GetColorValue());
        case Kind::AnchoredPosition:
            return FromVector(static_cast<eng::UiRect*>(component)->AnchoredPosition3D());
        case Kind::Path:
        case Kind::Value:
        case Kind::DelayedCall:
            break;
    }
    return std::nullopt;  // no value to read
}

// A turn on one axis therefore writes all three angles, the other two as they were when it began,
// so two such tweens on one object do not combine.
bool Tweener::WritesOneAxis(const Slot& slot) {
    // Euler angles read back need not be the ones written, so a turn keeps its start angles.
    return slot.axis >= 0 && slot.kind != Kind::Rotation && slot.kind != Kind::LocalRotation;
}

void Tweener::Begin(Slot& slot) {
    slot.begun = true;
    const std::optional<Values> current = Current(slot);
    // Path and DelayedCall need no start value, and Value was given both its ends.
    if (!current) return;
    slot.from = *current;
    // An object at (1, 2, 3) sent to 9 on axis 1 gets the end (1, 9, 3), so the other parts have
    // equal ends.
    if (slot.axis >= 0) {
        const float wanted = slot.to[static_cast<size_t>(slot.axis)];
        slot.to = slot.from;
        slot.to[static_cast<size_t>(slot.axis)] = wanted;
    }
    if (slot.kind == Kind::Rotation || slot.kind == Kind::LocalRotation) TakeShortestTurn(slot);
}

void Tweener::TakeShortestTurn(Slot& slot) {
    // Angles read back come wrapped to 0..360 (-45 reads 315): the start moves by whole turns to
    // lie within half a turn of the end, which stays as asked.
    for (size_t i = 0; i < 3; ++i) {
        // From 315 to 10 the turn is -305, which rounds to -1 whole turn and leaves 55, so the
        // start becomes -45. Whole turns drop out: from 0 to 360 nothing moves.
        const float turn = slot.to[i] - slot.from[i];
        slot.from[i] = slot.to[i] - (turn - 360.0f * std::round(turn / 360.0f));
    }
}

void Tweener::Apply(Slot& slot, float t) {
    if (slot.kind == Kind::DelayedCall) return;
    eng::Transform& transform = slot.object->GetTransform();
    if (slot.kind == Kind::Path) {
        const Vector3 at = t == 1 ? slot.path->End() : slot.path->At(t);
        if (slot.space == Space::World) {
            transform.SetPosition(at);
        } else {
            transform.SetLocalPosition(at);
        }
        return;
    }
    // At exactly 0 or 1 the stored ends are copied, free of rounding. Other values may lie outside
    // 0..1 under the back curves: from 10 to 20, 1.1 gives 21.
    Values v = t == 1 ? slot.to : slot.from;
    if (t != 0 && t != 1) {
        for (size_t i = 0; i < v.size(); ++i) v[i] = slot.from[i] + (slot.to[i] - slot.from[i]) * t;
    }
    if (WritesOneAxis(slot)) {
        // The other axes stay as they are now: other tweens may be moving them.
        const auto axis = static_cast<size_t>(slot.axis);
        const float value = v[axis];
        // Never empty here: a single axis is only asked for with kinds that Current can read.
        v = *Current(slot);
        v[axis] = value;
    }
    eng::Component* component = slot.component.Get();
    switch (slot.kind) {
        case Kind::Position:
            transform.SetPosition(ToVector(v));
            break;
        case Kind::LocalPosition:
            transform.SetLocalPosition(ToVector(v));
            break;
        case Kind::Scale:
            transform.SetLocalScale(ToVector(v));
            break;
        case Kind::Rotation:
            transform.SetEulerAngles(ToVector(v));
            break;
        case Kind::LocalRotation:
            transform.SetLocalEulerAngles(ToVector(v));
            break;
        case Kind::GraphicColor:
            static_cast<eng::Graphic*>(component)->color = ToColor(v);
            break;
        case Kind::SpriteColor:
            static_cast<eng::SpriteRenderer*>(component)->color = ToColor(v);
            break;
        case Kind::MaterialColor:
            static_cast<eng::Renderer*>(component)->GetMaterial()->SetColorValue(ToColor(v));
            break;
        case Kind::AnchoredPosition:
            static_cast<eng::UiRect*>(component)->SetAnchoredPosition3D(ToVector(v));
            break;
        case Kind::Value:
            // Each alternative takes as many numbers as ValuesOf filled for its type. An empty
            // function is skipped, as calling it would throw and log an exception at each step.
            std::visit(
                [&](const auto& step) {
                    using S = std::decay_t<decltype(step)>;
                    if constexpr (std::is_same_v<S, std::function<void(float)>>) {
                        if (step) Call(step, v[0]);
                    } else if constexpr (std::is_same_v<S, std::function<void(Vector2)>>) {
                        if (step) Call(step, Vector2{v[0], v[1]});
                    } else if constexpr (std::is_same_v<S, std::function<void(Vector3)>>) {
                        if (step) Call(step, ToVector(v));
                    } else if constexpr (std::is_same_v<S, std::function<void(eng::Color)>>) {
                        if (step) Call(step, ToColor(v));
                    }
                },
                slot.step);
            break;
        case Kind::Path:
        case Kind::DelayedCall:
            break;
    }
}

}  // namespace tween

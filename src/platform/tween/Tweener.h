#pragma once
// The engine's tweens: properties of scene objects and UI elements moved from their value at the
// start to an end value over a duration, stepped once a frame in the Tweens phase (after the
// routines). Every tween is bound to a scene object: Cancel(object) ends all of its tweens, and
// a tween whose object (or target component) is destroyed ends quietly, touching nothing more
// and running no completion.
//
// Timing: elapsed = clock now - clock at the start (game time, or unscaled time when the tween
// ignores the time scale), tested the way a routine's Seconds wait is tested, so a tween and a
// wait of one length started in one frame end in one frame, the routine first. No tween ends in
// the frame it started. The last step sets the exact end value, then the completion runs.
// Tweens started during the Tweens phase take their first step in the next frame.
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>
#include <variant>
#include <vector>

#include "engine/Math.h"
#include "platform/tween/Path.h"
#include "platform/tween/Tween.h"

namespace eng {
class Engine;
class Component;
class Graphic;
class Renderer;
class SceneObject;
class SpriteRenderer;
class UiRect;
}  // namespace eng

namespace tween {

enum class Axis { X = 0, Y = 1, Z = 2 };
enum class Space { World, Local };

class Tweener {
public:
    explicit Tweener(eng::Engine& engine);
    ~Tweener();
    Tweener(const Tweener&) = delete;
    Tweener& operator=(const Tweener&) = delete;

    // The running engine's; made on first use.
    static Tweener& Current();

    // A one-axis move (and Alpha below) writes its own part only, taking the others as they
    // stand at each step, so tweens of the other parts run beside it.
    Tween Move(eng::SceneObject& object, eng::Vector3 to, float duration);
    Tween Move(eng::SceneObject& object, Axis axis, float to, float duration);
    Tween MoveLocal(eng::SceneObject& object, eng::Vector3 to, float duration);
    Tween MoveLocal(eng::SceneObject& object, Axis axis, float to, float duration);
    // Moves the object's position in `space` along a path (Path.h); points that make no path of
    // the kind are refused with an error and give an empty handle.
    Tween MoveAlong(eng::SceneObject& object, PathKind kind, std::vector<eng::Vector3> points,
                    float duration, Space space = Space::World);

    Tween Scale(eng::SceneObject& object, eng::Vector3 to, float duration);

    // Rotations run through Euler angles in degrees, each angle the shortest way (at most half a
    // turn) from where the object stands to the angle asked for.
    Tween Rotate(eng::SceneObject& object, eng::Vector3 to, float duration);
    Tween RotateLocal(eng::SceneObject& object, eng::Vector3 to, float duration);
    Tween RotateLocal(eng::SceneObject& object, Axis axis, float to, float duration);

    // The colour of a UI image or text, of a sprite, or a renderer's material "_Color" (on the
    // renderer's own copy of its material); Alpha changes the alpha alone.
    Tween Color(eng::Graphic& graphic, eng::Color to, float duration);
    Tween Color(eng::SpriteRenderer& sprite, eng::Color to, float duration);
    Tween Color(eng::Renderer& renderer, eng::Color to, float duration);
    Tween Alpha(eng::Graphic& graphic, float to, float duration);
    Tween Alpha(eng::SpriteRenderer& sprite, float to, float duration);
    Tween Alpha(eng::Renderer& renderer, float to, float duration);

    // The rect's anchored position, depth included.
    Tween AnchoredPosition(eng::UiRect& rect, eng::Vector3 to, float duration);

    // A value carried from `from` to `to`, handed to `step` at every step (the last with `to`).
    Tween Value(eng::SceneObject& object, float from, float to, float duration,
                std::function<void(float)> step);
    Tween Value(eng::SceneObject& object, eng::Vector2 from, eng::Vector2 to, float duration,
                std::function<void(eng::Vector2)> step);
    Tween Value(eng::SceneObject& object, eng::Vector3 from, eng::Vector3 to, float duration,
                std::function<void(eng::Vector3)> step);
    Tween Value(eng::SceneObject& object, eng::Color from, eng::Color to, float duration,
                std::function<void(eng::Color)> step);

    // Calls `action` after `seconds`, as the completion of an otherwise empty tween.
    Tween DelayedCall(eng::SceneObject& object, float seconds, std::function<void()> action);

    // Ends the tween, or every tween of the object, at once; no completion runs. Unknown or ended
    // ids are ignored.
    void Cancel(int id);
    void Cancel(const eng::SceneObject& object);
    // True from the start (delay included) until the tween ends.
    [[nodiscard]] bool IsRunning(int id) const;
    [[nodiscard]] size_t RunningCount() const { return byId_.size(); }

    // The id issued after `id`: counting up from 1, wrapping before the largest int, which
    // callers keep to mean "no tween".
    [[nodiscard]] static int FollowingId(int id);

private:
    friend class Tween;
    using Values = std::array<float, 4>;  // up to four numbers: a position, a colour, ...
    enum class Kind {
        Position,
        LocalPosition,
        Path,
        Scale,
        Rotation,
        LocalRotation,
        GraphicColor,
        SpriteColor,
        MaterialColor,
        AnchoredPosition,
        Value,
        DelayedCall
    };
    using StepAction =
        std::variant<std::monostate, std::function<void(float)>, std::function<void(eng::Vector2)>,
                     std::function<void(eng::Vector3)>, std::function<void(eng::Color)>>;
    struct Slot;

    Tween Start(Kind kind, eng::SceneObject& object, eng::Component* component, float duration);
    Tween StartAxis(Kind kind, eng::SceneObject& object, int axis, Values to, float duration);
    Tween StartColor(Kind kind, eng::Component& target, Values to, int axis, float duration);
    template <class T>
    Tween StartValue(eng::SceneObject& object, T from, T to, float duration,
                     std::function<void(T)> step);
    Slot* Find(int id) const;
    int IssueId();
    void Update();
    // One frame of one tween.
    void Step(Slot& slot);
    // The target's value now, as the slot's kind reads it; none for kinds without one.
    static std::optional<Values> Current(const Slot& slot);
    // A one-axis tween that writes its own axis only, reading the others at each step.
    static bool WritesOneAxis(const Slot& slot);
    // Takes the start value when the delay is over.
    void Begin(Slot& slot);
    static void TakeShortestTurn(Slot& slot);
    // Sets the target to `t` of the way from the start value to the end value (exactly the end
    // value at 1 and the start value at 0).
    void Apply(Slot& slot, float t);
    void End(Slot& slot, bool complete);

    std::vector<std::unique_ptr<Slot>> slots_;  // in start order
    std::unordered_map<int, Slot*> byId_;       // the running ones
    int lastId_ = 0;
    bool ended_ = false;  // some slots wait to be dropped
};

}  // namespace tween

#pragma once
// An animation clip: a length in seconds, whether it loops, curves that pose objects under the
// animating object, and clip events that call a method by name on the animating object when play
// passes their time. Loaded from "<path>.clip.json":
//   {"length": 0.5, "loop": false,
//    "curves": [{"path": "Bip001/Bip001 Pelvis", "property": "rotation", "tangents": "smooth",
//                "keys": [{"time": 0, "value": [0, 0, 0]}, {"time": 0.5, "value": [0, 30, 0]}]}],
//    "events": [{"time": 0.5, "function": "OnOpenAnimationComplete"}]}
// A curve's path names children from the animating object down ("" is that object itself); its
// property is the local position, the local rotation (Euler degrees, each angle on its own curve)
// or the local scale; "tangents" is "smooth" (the default) or "linear".
// A clip is shared by everything that plays it: events added or cleared at run time reach every
// user until the clip is unloaded and read again from its file.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/AssetKinds.h"
#include "engine/Math.h"
#include "engine/anim/AnimationCurve.h"

namespace eng {

struct AnimEvent {
    float time = 0;
    std::string function;

    template <class V>
    void Fields(V& v) {
        v("time", time);
        v("function", function);
    }
};

enum class ClipProperty { Position, Rotation, Scale };

// A key of one curve: its time and the value of x, y and z there.
struct ClipKey {
    float time = 0;
    Vector3 value;

    template <class V>
    void Fields(V& v) {
        v("time", time);
        v("value", value);
    }
};

// What a clip does to one property of one object.
struct ClipCurve {
    std::string path;
    ClipProperty property = ClipProperty::Position;
    AnimationCurve x, y, z;

    Vector3 Evaluate(float time) const {
        return {x.Evaluate(time), y.Evaluate(time), z.Evaluate(time)};
    }
};

class AnimClip : public Asset {
public:
    AnimClip() = default;
    // A clip made in code; a negative or non-finite length counts as 0.
    AnimClip(std::string name, float length, bool loop);

    float Length() const { return length_; }
    // A clip of length 0 never loops: it ends as soon as it starts.
    bool Loop() const { return loop_ && length_ > 0; }

    // Where play stands in the clip after `playTime` seconds: within the length when it loops,
    // held at its start or end otherwise.
    float ClipTime(double playTime) const;

    // In the order they were added; a clip may animate an object's properties on several curves.
    const std::vector<ClipCurve>& Curves() const { return curves_; }
    void AddCurve(std::string path, ClipProperty property, const std::vector<ClipKey>& keys,
                  TangentMode tangents = TangentMode::Smooth);
    // Changes with every curve added, so that what was bound to the curves binds again.
    std::uint64_t CurvesVersion() const { return curvesVersion_; }

    // In time order; events at the same time in the order they were added.
    const std::vector<AnimEvent>& Events() const { return events_; }
    // A time outside 0..length is clamped in, with a warning.
    void AddEvent(AnimEvent event);
    // Replaces every event (an empty list removes them all).
    void SetEvents(std::vector<AnimEvent> events);

    // Appends the events that play meets when it moves from `from` to `to` (seconds of play,
    // past the length on a looping clip; `to` < `from` when it plays backward), in the order it
    // meets them. The end at `to` counts; the start at `from` only when `includeFrom`.
    void EventsIn(double from, double to, bool includeFrom, std::vector<AnimEvent>& out) const;

    // The loader of the ".clip.json" kind.
    static std::shared_ptr<Asset> Load(const AssetSource& source);

private:
    float length_ = 0;
    bool loop_ = false;
    std::vector<ClipCurve> curves_;
    std::uint64_t curvesVersion_ = 0;
    std::vector<AnimEvent> events_;
};

}  // namespace eng

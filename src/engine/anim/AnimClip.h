#pragma once
// An animation clip: a length in seconds, whether it loops, and clip events that call a method by
// name on the animating object when play passes their time. Loaded from "<path>.clip.json":
//   {"length": 0.5, "loop": false, "events": [{"time": 0.5, "function":
//   "OnOpenAnimationComplete"}]}
// A clip is shared by everything that plays it: events added or cleared at run time reach every
// user until the clip is unloaded and read again from its file.
#include <memory>
#include <string>
#include <vector>

#include "engine/AssetKinds.h"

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

class AnimClip : public Asset {
public:
    AnimClip() = default;
    // A clip made in code; a negative or non-finite length counts as 0.
    AnimClip(std::string name, float length, bool loop);

    float Length() const { return length_; }
    // A clip of length 0 never loops: it ends as soon as it starts.
    bool Loop() const { return loop_ && length_ > 0; }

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
    std::vector<AnimEvent> events_;
};

}  // namespace eng

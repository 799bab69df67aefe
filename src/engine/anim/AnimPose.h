#pragma once
// Poses the objects under an animating object from the curves of the clips that play there.
// Each clip's curves are bound to objects by path the first time it plays (a path that leads
// nowhere is left out); then every frame the
// playing clips are mixed, each by its weight, and the local poses written. Where the weights
// of the clips that animate a property add up to less than 1 (a cross-fade from a clip that
// moves an arm to one that does not), the rest is the object's rest pose: the pose it had when
// first bound. Only objects that some clip animates are touched, and nothing is allocated once
// the clips that play have been bound.
// Where a curve comes out as no finite number (a key that is not one), what it drives keeps its
// last pose, with one warning naming the animating object.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/anim/AnimClip.h"

namespace eng {

class AnimPose {
public:
    // Puts back the rest pose of every object posed now and forgets the bindings (the clips that
    // may play have changed).
    void Reset();
    // Starts the pose of a frame.
    void Begin();
    // Mixes in `clip` at `playTime` seconds of play (past its length on a looping clip), with
    // its curves' paths read from `root`.
    void Add(SceneObject& root, const std::shared_ptr<AnimClip>& clip, double playTime,
             float weight);
    // Writes the mixed pose to every object that a clip animated in this frame or the last.
    void Apply();

private:
    static constexpr int kProperties = 3;  // position, rotation, scale
    struct Target {
        Ref<SceneObject> object;
        Vector3 restPosition;
        Quaternion restRotation;
        Vector3 restScale;
        // This frame's weighted sums, and the weight each property gathered.
        Vector3 position;
        Quaternion rotation;
        Vector3 scale;
        float weights[kProperties] = {};
        bool posed[kProperties] = {};  // animated in the last Apply
        bool warned = false;           // about a pose that came out non-finite
    };
    struct Track {
        size_t target;
        const ClipCurve* curve;
        bool warned;  // about a value that is not a finite number
    };
    struct Binding {
        std::shared_ptr<AnimClip> clip;  // kept alive, so that its curves outlive the binding
        std::uint64_t version = 0;
        std::vector<Track> tracks;
    };

    Binding& Bind(SceneObject& root, const std::shared_ptr<AnimClip>& clip);
    size_t TargetOf(SceneObject& object);
    static void Write(Target& target);

    std::vector<Target> targets_;
    std::vector<Binding> bindings_;
};

}  // namespace eng

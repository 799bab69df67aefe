/*
 * Blends weighted clips into the local transforms of the objects their curves name. A frame runs
 * Begin to clear the sums, Add for each playing clip, then Apply to weigh the sums against the
 * rest pose and write them; Reset puts the rest pose back and forgets everything. An object's
 * target holds its sums and the pose it had when first bound, and a clip's cached binding points
 * at targets by index. Bindings are looked up by clip alone, so the root must stay the same
 * between Resets.
 */
#include "engine/anim/AnimPose.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/Console.h"
#include "engine/Transform.h"

namespace eng {

namespace {

constexpr int kPosition = 0;
constexpr int kRotation = 1;
constexpr int kScale = 2;

int IndexOf(ClipProperty property) {
    switch (property) {
        case ClipProperty::Position:
            return kPosition;
        case ClipProperty::Rotation:
            return kRotation;
        case ClipProperty::Scale:
            return kScale;
    }
    return kPosition;
}

const char* NameOf(ClipProperty property) {
    switch (property) {
        case ClipProperty::Position:
            return "position";
        case ClipProperty::Rotation:
            return "rotation";
        case ClipProperty::Scale:
            return "scale";
    }
    return "";
}

float Dot(Quaternion a, Quaternion b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }

Quaternion Plus(Quaternion a, Quaternion b, float share) {
    return {a.x + b.x * share, a.y + b.y * share, a.z + b.z * share, a.w + b.w * share};
}

bool Finite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// A weighted sum, with the rest pose making up a total weight below 1.
Vector3 Mix(Vector3 sum, float weight, Vector3 rest) {
    // A total above 1 is averaged: a sum of 6 at weight 1.5 gives 4. Below 1 it is topped up: a
    // value of 12 at weight 0.25 sums to 3, and a rest of 4 adds 3 more to give 6. At weight 0 the
    // result is the rest pose.
    return weight >= 1 ? sum * (1 / weight) : sum + rest * (1 - weight);
}

Quaternion Mix(Quaternion sum, float weight, Quaternion rest) {
    // No division by the weight is needed, as normalising removes any scale. Rotations that cancel
    // out leave a length of 0, and the rest pose stands in.
    const Quaternion q = weight >= 1 ? sum : Plus(sum, rest, 1 - weight);
    const float length = std::sqrt(Dot(q, q));
    if (!(length > 0)) return rest;
    return {q.x / length, q.y / length, q.z / length, q.w / length};
}

}  // namespace

void AnimPose::Reset() {
    for (Target& target : targets_) {
        if (!target.object) continue;
        Transform& transform = target.object->GetTransform();
        // Only properties still marked as posed are put back, so one that no clip drives keeps
        // what other code set.
        if (target.posed[kPosition]) transform.SetLocalPosition(target.restPosition);
        if (target.posed[kRotation]) transform.SetLocalRotation(target.restRotation);
        if (target.posed[kScale]) transform.SetLocalScale(target.restScale);
    }
    targets_.clear();
    bindings_.clear();
}

void AnimPose::Begin() {
    for (Target& target : targets_) {
        target.position = {};
        // All zeros rather than identity, because this starts a sum. The posed flags are left
        // alone; Apply needs them to see what was driven before.
        target.rotation = {0, 0, 0, 0};
        target.scale = {};
        std::fill(std::begin(target.weights), std::end(target.weights), 0.0f);
    }
}

void AnimPose::Add(SceneObject& root, const std::shared_ptr<AnimClip>& clip, double playTime,
                   float weight) {
    if (!clip || !(weight > 0) || clip->Curves().empty()) return;
    Binding& binding = Bind(root, clip);
    const float time = clip->ClipTime(playTime);
    for (Track& track : binding.tracks) {
        Target& target = targets_[track.target];
        // When the object is gone, the root's transform serves only to give a valid reference;
        // Apply skips such a target, so the value is written nowhere.
        const Transform& now = target.object ? target.object->GetTransform() : root.GetTransform();
        const Vector3 value = track.curve->Evaluate(time);
        // A key that is not a finite number holds what the curve drives where it was.
        const bool held = !Finite(value);
        if (held && !track.warned) {
            Console::LogWarning(root.Name() + ": the clip '" + clip->Name() +
                                "' has a key that is not a finite number on the " +
                                NameOf(track.curve->property) + " of '" + track.curve->path +
                                "'; it keeps its last pose");
        }
        track.warned = track.warned || held;
        const int property = IndexOf(track.curve->property);
        // A held value counts with its clip's weight too, so a bad key keeps the present pose
        // instead of letting the blend sink toward rest.
        target.weights[property] += weight;
        switch (property) {
            case kPosition:
                target.position = target.position + (held ? now.LocalPosition() : value) * weight;
                break;
            case kScale:
                target.scale = target.scale + (held ? now.LocalScale() : value) * weight;
                break;
            default: {
                Quaternion q = held ? now.LocalRotation() : Quaternion::Euler(value);
                // The shorter way round from the rest pose, so that opposite signs do not cancel.
                if (Dot(q, target.restRotation) < 0) q = {-q.x, -q.y, -q.z, -q.w};
                target.rotation = Plus(target.rotation, q, weight);
                break;
            }
        }
    }
}

void AnimPose::Apply() {
    for (Target& target : targets_) {
        const bool touched = std::any_of(std::begin(target.weights), std::end(target.weights),
                                         [](float w) { return w > 0; });
        const bool wasPosed =
            std::any_of(std::begin(target.posed), std::end(target.posed), [](bool p) { return p; });
        // An object that no clip drives any more is written once more: its weights are 0, so Mix
        // gives the rest pose, Write clears its posed flags, and later frames leave it alone.
        if ((touched || wasPosed) && target.object) Write(target);
    }
}

void AnimPose::Write(Target& target) {
    const Vector3 position = Mix(target.position, target.weights[kPosition], target.restPosition);
    const Quaternion rotation =
        Mix(target.rotation, target.weights[kRotation], target.restRotation);
    const Vector3 scale = Mix(target.scale, target.weights[kScale], target.restScale);
    // One bad property holds back all three. The posed flags are not updated on this path, so
    // Reset still restores what earlier frames wrote.
    if (!Finite(position) || !Finite(scale) ||
        !std::isfinite(rotation.x + rotation.y + rotation.z + rotation.w)) {
        if (!target.warned) {
            Console::LogWarning(target.object->Name() +
                                ": its animated pose is not a finite number; it keeps its last "
                                "pose");
        }
        target.warned = true;
        return;
    }
    Transform& transform = target.object->GetTransform();
    const bool write[kProperties] = {target.weights[kPosition] > 0 || target.posed[kPosition],
                                     target.weights[kRotation] > 0 || target.posed[kRotation],
                                     target.weights[kScale] > 0 || target.posed[kScale]};
    if (write[kPosition]) transform.SetLocalPosition(position);
    if (write[kRotation]) transform.SetLocalRotation(rotation);
    if (write[kScale]) transform.SetLocalScale(scale);
    for (int p = 0; p < kProperties; ++p) target.posed[p] = target.weights[p] > 0;
}

AnimPose::Binding& AnimPose::Bind(SceneObject& root, const std::shared_ptr<AnimClip>& clip) {
    auto found = std::find_if(bindings_.begin(), bindings_.end(),
                              [&](const Binding& b) { return b.clip == clip; });
    // Tracks are rebuilt when the version differs, because they point into the clip's curves,
    // which adding a curve may move. Rebuilding also clears their warned flags.
    if (found != bindings_.end() && found->version == clip->CurvesVersion()) return *found;
    if (found == bindings_.end()) found = bindings_.insert(bindings_.end(), Binding{clip, 0, {}});
    Binding& binding = *found;
    binding.version = clip->CurvesVersion();
    binding.tracks.clear();
    for (const ClipCurve& curve : clip->Curves()) {
        Transform* transform =
            curve.path.empty() ? &root.GetTransform() : root.GetTransform().Find(curve.path);
        // One clip may serve several rigs (a shot's figure, camera and phone): each takes the
        // curves whose paths it has.
        if (!transform) continue;
        binding.tracks.push_back({TargetOf(*transform->Owner()), &curve, false});
    }
    return binding;
}

// Curves and clips that drive the same object share its target, which is what lets them blend. The
// rest pose is read before this target is ever written and is kept until Reset. An index is
// returned because adding targets may move them.
size_t AnimPose::TargetOf(SceneObject& object) {
    for (size_t i = 0; i < targets_.size(); ++i) {
        if (targets_[i].object.Get() == &object) return i;
    }
    const Transform& transform = object.GetTransform();
    Target target;
    target.object = &object;
    target.restPosition = transform.LocalPosition();
    target.restRotation = transform.LocalRotation();
    target.restScale = transform.LocalScale();
    target.rotation = {0, 0, 0, 0};  // a sum, which a clip may start in the middle of a frame
    targets_.push_back(target);
    return targets_.size() - 1;
}

}  // namespace eng

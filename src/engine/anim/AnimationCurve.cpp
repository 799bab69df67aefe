/*
 * Keeps keys in time order, which the binary search in Evaluate relies on, and blends between the
 * two keys around a time with a cubic whose end slopes are their tangents. SetTangents derives
 * those slopes from the keys present, so a key added later leaves its neighbours' tangents as they
 * were. Json is read through the sorting constructor, so content may list keys in any order.
 */
#include "engine/anim/AnimationCurve.h"

#include <algorithm>

#include "meta/Json.h"

namespace eng {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
    // Stable, so keys at one time keep the order given; AddKey likewise inserts after its equals.
    std::stable_sort(keys_.begin(), keys_.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

void AnimationCurve::AddKey(Keyframe key) {
    const auto at = std::upper_bound(keys_.begin(), keys_.end(), key.time,
                                     [](float time, const Keyframe& k) { return time < k.time; });
    keys_.insert(at, key);
}

void AnimationCurve::SetTangents(TangentMode mode) {
    // Keys at one time make no slope: they meet level.
    const auto slope = [&](size_t a, size_t b) {
        const float span = keys_[b].time - keys_[a].time;
        return span > 0 ? (keys_[b].value - keys_[a].value) / span : 0.0f;
    };
    // Wraps round for an empty curve, whose loop then does not run.
    const size_t last = keys_.size() - 1;
    for (size_t i = 0; i < keys_.size(); ++i) {
        Keyframe& key = keys_[i];
        if (mode == TangentMode::Linear) {
            key.inTangent = i > 0 ? slope(i - 1, i) : 0;
            key.outTangent = i < last ? slope(i, i + 1) : 0;
        } else {
            key.inTangent = key.outTangent = i > 0 && i < last ? slope(i - 1, i + 1) : 0;
        }
    }
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) return 0;
    if (time <= keys_.front().time) return keys_.front().value;
    if (time >= keys_.back().time) return keys_.back().value;
    const auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                       [](float t, const Keyframe& k) { return t < k.time; });
    // A time strictly between the ends makes next a real key later than a, so span is above 0.
    const Keyframe& a = *(next - 1);
    const Keyframe& b = *next;
    const float span = b.time - a.time;
    const float s = (time - a.time) / span;
    const float s2 = s * s;
    const float s3 = s2 * s;
    // Halfway over a span of 1, from value 0 with slope 2 to value 1 arriving level: 0 + 0.25 +
    // 0.5 + 0 = 0.75.
    return (2 * s3 - 3 * s2 + 1) * a.value + (s3 - 2 * s2 + s) * span * a.outTangent +
           (-2 * s3 + 3 * s2) * b.value + (s3 - s2) * span * b.inTangent;
}

}  // namespace eng

namespace meta {

void JsonTraits<eng::AnimationCurve>::Read(const Json& json, eng::AnimationCurve& curve,
                                           ReadContext& context) {
    std::vector<eng::Keyframe> keys;
    ReadJson(json, keys, context);
    curve = eng::AnimationCurve(std::move(keys));
}

Json JsonTraits<eng::AnimationCurve>::Write(const eng::AnimationCurve& curve) {
    return WriteJson(curve.Keys());
}

}  // namespace meta

#pragma once
// A curve of keys with tangents: Hermite between neighbouring keys, the first or last key's value
// outside them. In content a curve is the list of its keys:
//   [{"time": 0, "value": 0, "inTangent": 0, "outTangent": 2}, {"time": 1, "value": 1}]
#include <vector>

#include "meta/JsonTraits.h"

namespace eng {

struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;

    template <class V>
    void Fields(V& v) {
        v("time", time);
        v("value", value);
        v("inTangent", inTangent);
        v("outTangent", outTangent);
    }
};

// How SetTangents shapes a curve between its keys.
enum class TangentMode {
    // Straight from key to key.
    Linear,
    // Through each key with the slope between its neighbours, level at the first and last key,
    // so that a curve whose ends match loops without a kink.
    Smooth,
};

class AnimationCurve {
public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // In time order.
    const std::vector<Keyframe>& Keys() const { return keys_; }
    void AddKey(Keyframe key);
    // Replaces every key's tangents.
    void SetTangents(TangentMode mode);
    // 0 for a curve without keys.
    float Evaluate(float time) const;

private:
    std::vector<Keyframe> keys_;
};

}  // namespace eng

// Defined in AnimationCurve.cpp.
template <>
struct meta::JsonTraits<eng::AnimationCurve> {
    static void Read(const Json& json, eng::AnimationCurve& curve, ReadContext& context);
    static Json Write(const eng::AnimationCurve& curve);
};

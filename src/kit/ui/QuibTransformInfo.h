#pragma once
// A snapshot of a pose (position, Euler angles, scale; local or world) to take from and put onto
// objects. A world apply sets the local scale that gives the world scale; an axis whose current
// world scale is 0 keeps its local scale, as no local scale would give it the wanted one.
#include "engine/Math.h"

namespace eng {
class Transform;
}

namespace kit {

class QuibTransformInfo {
public:
    eng::Vector3 Position{};
    eng::Vector3 EulerAngles{};
    eng::Vector3 Scale = eng::Vector3::One();
    bool IsLocal = true;

    template <class V>
    void Fields(V& v) {
        v("Position", Position);
        v("EulerAngles", EulerAngles);
        v("Scale", Scale);
        v("IsLocal", IsLocal);
    }

    QuibTransformInfo() = default;
    QuibTransformInfo(eng::Vector3 position, eng::Vector3 eulerAngles, eng::Vector3 scale,
                      bool isLocal)
        : Position(position), EulerAngles(eulerAngles), Scale(scale), IsLocal(isLocal) {}
    QuibTransformInfo(const eng::Transform& transform, bool isLocal) {
        SetByTransform(transform, isLocal);
    }

    void SetByTransform(const eng::Transform& transform, bool isLocal);
    void ApplyToTransform(eng::Transform& transform) const;
    // Copies the local pose, or the world position and rotation with a local scale that gives
    // `to` the world scale of `from`.
    static void ApplyTransform(const eng::Transform& from, eng::Transform& to, bool isLocal);

private:
    // The local scale that makes the world scale of `transform` equal to `worldScale`.
    static eng::Vector3 LocalScaleFor(const eng::Transform& transform, eng::Vector3 worldScale);
};

}  // namespace kit

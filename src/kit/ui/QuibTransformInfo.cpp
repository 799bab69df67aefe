/*
 * Reads a pose from a transform and writes it back in the same space, which IsLocal records beside
 * the values. ApplyTransform chains the two steps through a temporary snapshot. A local pose is
 * copied straight over, while a world pose is written through the local scale and so needs its
 * scale converted.
 */
#include "kit/ui/QuibTransformInfo.h"

#include "engine/Transform.h"

namespace kit {

void QuibTransformInfo::SetByTransform(const eng::Transform& transform, bool isLocal) {
    IsLocal = isLocal;
    if (isLocal) {
        Position = transform.LocalPosition();
        EulerAngles = transform.LocalEulerAngles();
        Scale = transform.LocalScale();
    } else {
        Position = transform.Position();
        EulerAngles = transform.EulerAngles();
        Scale = transform.LossyScale();
    }
}

void QuibTransformInfo::ApplyToTransform(eng::Transform& transform) const {
    if (IsLocal) {
        transform.SetLocalPosition(Position);
        transform.SetLocalEulerAngles(EulerAngles);
        transform.SetLocalScale(Scale);
        return;
    }
    transform.SetPosition(Position);
    transform.SetEulerAngles(EulerAngles);
    transform.SetLocalScale(LocalScaleFor(transform, Scale));
}

void QuibTransformInfo::ApplyTransform(const eng::Transform& from, eng::Transform& to,
                                       bool isLocal) {
    QuibTransformInfo(from, isLocal).ApplyToTransform(to);
}

eng::Vector3 QuibTransformInfo::LocalScaleFor(const eng::Transform& transform,
                                              eng::Vector3 worldScale) {
    const eng::Vector3 local = transform.LocalScale();
    const eng::Vector3 world = transform.LossyScale();
    const auto axis = [](float wanted, float localNow, float worldNow) {
        // The ratio localNow / worldNow takes out the parents' scaling: with local 2 and world 4,
        // a wanted 6 gives 6 * (2 / 4) = 3. The test for 0 keeps the division from yielding
        // infinity or NaN.
        return worldNow == 0 ? localNow : wanted * (localNow / worldNow);
    };
    return {axis(worldScale.x, local.x, world.x), axis(worldScale.y, local.y, world.y),
            axis(worldScale.z, local.z, world.z)};
}

}  // namespace kit
